#pragma once

#include <QString>

// One review of a term in another program's history (the revlog of an Anki package), as the
// study log takes it.
struct ImportedReview
{
    // The term it is about, as the imported database holds it.
    QString className;
    QString term;
    // Its place in the imported database when it was imported, counted from 1.
    int termNumber = 0;
    // When it was answered, in milliseconds since 1970 (UTC).
    qint64 timeMs = 0;
    // 1 Again, 2 Hard, 3 Good, 4 Easy.
    int grade = 0;
    // How long the answer took, in milliseconds.
    qint64 answerMs = 0;
    // The counter of its event id in the study log, the same for the same review whenever the
    // same package is imported again, so a second import adds nothing: the review's own id in
    // the package (its time in milliseconds, unique in its collection) in the low 44 bits, 20
    // bits of the SHA-1 of its note's guid (which stays with the note from one export to the
    // next) above them, so reviews of two collections at one millisecond differ.
    quint64 counter = 0;

    friend bool operator==(const ImportedReview &, const ImportedReview &) = default;
};
