#pragma once

#include <QList>
#include <QString>

// A stretch of the expected term aligned with what was typed for it.
struct AnswerMark
{
    enum class Kind {
        // Typed as written.
        Same,
        // Typed otherwise: another letter, case or accent, or two letters swapped.
        Different,
        // Not typed.
        Missing,
        // Typed, but not in the term (`expected` is empty).
        Extra,
        // Text in parentheses that was not typed, which the term lets the learner leave out.
        Omitted,
    };

    Kind kind = Kind::Same;
    QString expected;
    QString typed;

    bool operator==(const AnswerMark &) const = default;
};

namespace AnswerMarks {

// Longer texts, in characters as a reader counts them, are not aligned.
inline constexpr qsizetype MostMarkedCharacters = 256;

// The expected term, in its exact form, aligned character by character with the typed text
// at the fewest differences: a change of case, accent or punctuation counts less than another
// letter, and "ß" may stand for "ss". Neighbouring marks of one kind are joined. Nothing when
// either text is longer than MostMarkedCharacters.
QList<AnswerMark> compare(const QString &expected, const QString &typed);

// The differences in words, for a screen reader: “é” typed as “e”, “r” missing, “x” extra;
// at most eight, then how many more. Empty when there is none.
QString spoken(const QList<AnswerMark> &marks);

}
