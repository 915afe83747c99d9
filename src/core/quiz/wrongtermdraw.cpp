/*
 * Draws wrong answers from one pool of used marks and upper-cased names, seeded with the asked
 * term so it cannot be drawn itself. DrawWrongTerm() tries the class list first and falls back to
 * drawFromAllTerms(); both start at a random place and walk downwards, and both record the pick
 * through use().
 */
#include "core/quiz/wrongtermdraw.h"

#include "core/quiz/quizorder.h"
#include "core/quiz/termchoices.h"

#include "core/platform/random.h"

WrongTermDraw::WrongTermDraw(const TermDatabase &db, int quizTerm, bool sameClassAnswers)
    : m_db(db),
      m_sameClassAnswers(sameClassAnswers),
      m_quizTermText(QuizTermText(db.TermTable[quizTerm])),
      m_upperQuizTermText(m_quizTermText.toUpper()),
      m_usedTermMarks(db.TermCount + 1, false)
{
    use(quizTerm);
    if (sameClassAnswers)
        m_sameClassList = sameClassList(db, quizTerm);
}

int WrongTermDraw::DrawWrongTerm(Random &random)
{
    const int count = sameClassCount();
    // Equality also covers an empty class list, so below() is not asked for a number out of 0.
    if (!m_sameClassAnswers || m_sameClassUsed == count)
        return drawFromAllTerms(random);

    // Unlike the all-terms draw, the class draw's name test respects case.
    const auto unsuitable = [&](int position) {
        return isUsed(position) || m_quizTermText.contains(m_db.TermTable[position].Term);
    };
    ++m_sameClassUsed;
    int j = random.below(count);
    for (int attempts = 0; unsuitable(m_sameClassList[j]);) {
        j = j == 0 ? count - 1 : j - 1;
        if (++attempts > count + 2)
            return drawFromAllTerms(random);
    }
    use(m_sameClassList[j]);
    return m_sameClassList[j];
}

int WrongTermDraw::drawFromAllTerms(Random &random)
{
    const int termCount = m_db.TermCount;
    if (termCount < 1)
        return 0;
    // Positions are 1-based. With 5 terms and a start at 2 the walk tests 2, 1, 5, 4, 3.
    int p = random.below(termCount) + 1;
    for (int probes = 0; probes < termCount; ++probes) {
        if (!isUsed(p) && !m_upperQuizTermText.contains(m_db.TermTable[p].Term.toUpper())) {
            use(p);
            return p;
        }
        p = p == 1 ? termCount : p - 1;
    }
    return 0;
}

bool WrongTermDraw::isUsed(int position) const
{
    // A position outside the marks counts as used, which also keeps it from indexing TermTable.
    return m_usedTermMarks.value(position, true) || m_usedUpperNames.contains(m_db.TermTable[position].Term.toUpper());
}

void WrongTermDraw::use(int position)
{
    if (position >= 0 && position < m_usedTermMarks.size())
        m_usedTermMarks[position] = true;
    m_usedUpperNames.insert(m_db.TermTable[position].Term.toUpper());
}
