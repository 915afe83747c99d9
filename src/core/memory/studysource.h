#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// What asked the learner the term an answer is for; Anki for the reviews of an imported Anki
// package's history.
enum class StudySource { Review, FillIn, PickTheTerm, PickTheDefinition, Statement, Anki };

namespace StudySources {

// The name a log line carries: "review", "fill-in", "pick-the-term", "pick-the-definition",
// "statement", "anki".
QByteArrayView nameOf(StudySource source);
// The source a log line names; nothing for any other text.
std::optional<StudySource> fromName(QByteArrayView name);

}
