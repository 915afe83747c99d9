#pragma once

#include "core/review/displayoptions.h"

#include "core/database/session.h"

#include <QList>
#include <QString>
#include <QStringList>

class Random;
class TermDatabase;

// The definition a quiz question shows when only some facts are wanted: the class line, then a
// random few of the facts, and "More Info" revealing the rest one by one in a shuffled order.
class PartialDefinition
{
public:
    // Appends the class line and the first `hintFactCount` facts of a fresh hint order of the
    // term to `definitionText`. With `showClassFirst` (the quiz shows the class as its first
    // line) the class is never revealed again at the end.
    void ShowPartialDefinition(QString &definitionText, const TermDatabase &database, int quizTerm,
                               int hintFactCount, bool showClassFirst,
                               const DisplayOptions &options, QuizMode quizMode, Random &random);
    // "More Info": appends the next line of the hint order. Nothing while the button is off.
    void RevealNextFact(QString &definitionText, const TermDatabase &database,
                        const DisplayOptions &options, QuizMode quizMode);

    // Whether "More Info" has anything left to reveal.
    bool moreInfoEnabled() const { return m_moreInfoEnabled; }
    // Positions 1 to LineCount, 1-based as HintLines: index 0 holds position 1 (the class).
    const QList<int> &HintOrder() const { return m_hintOrder; }
    int NextHint() const { return m_nextHint; }

private:
    void appendHintLine(QString &definitionText, int position, const TermDatabase &database,
                        const DisplayOptions &options, QuizMode quizMode) const;

    // HintLines(p) is m_hintLines[p - 1]: the class, then the facts.
    QStringList m_hintLines;
    QList<int> m_hintOrder;
    int m_nextHint = 0;
    bool m_moreInfoEnabled = false;
    bool m_showClassFirst = false;
};
