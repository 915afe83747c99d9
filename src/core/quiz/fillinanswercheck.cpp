/*
 * Judges fill-in answers in one of two ways and builds the correction shown for them. Whether
 * m_terms holds a value selects the way, once, at construction. The database is kept by reference
 * and read again for the corrections, so it must outlive this object.
 */
#include "core/quiz/fillinanswercheck.h"

#include "core/quiz/answermessages.h"
#include "core/database/termdatabase.h"
#include "core/quiz/termchoices.h"

FillInAnswerCheck::FillInAnswerCheck(const TermDatabase &database, bool forgiving)
    : m_database(database)
{
    // Built in place because AnswerTerms cannot be copied; without the option its indexes are
    // never prepared.
    if (forgiving)
        m_terms.emplace(database);
}

AnswerJudgement FillInAnswerCheck::judge(int position, const QString &typed) const
{
    if (m_terms)
        return m_terms->judge(position, typed);
    if (position < 1 || position > m_database.TermCount)
        return {};
    const QString &term = m_database.TermTable[position].Term;
    if (!isRightFillInAnswer(typed, term))
        return {};
    QStringView answer(typed);
    while (answer.startsWith(QLatin1Char(' ')))
        answer = answer.sliced(1);
    while (answer.endsWith(QLatin1Char(' ')))
        answer.chop(1);
    // The text has already been accepted as right, so any difference left after trimming the
    // spaces is reported as Case.
    return {answer == term ? AnswerVerdict::Exact : AnswerVerdict::Case};
}

QString FillInAnswerCheck::correctionLine(int position, const AnswerJudgement &judgement) const
{
    // With the forgiving rule a right answer goes on to the messages too, since it may have been
    // right only at a later step.
    if (position < 1 || position > m_database.TermCount || (!m_terms && judgement.right()))
        return QString();
    const QString otherTerm = judgement.otherTerm != 0 ? m_database.TermTable[judgement.otherTerm].Term : QString();
    return AnswerMessages::correctionLine(judgement, m_database.TermTable[position].Term, otherTerm);
}

AnswerCorrection FillInAnswerCheck::correction(int position, const QString &typed,
                                               const AnswerJudgement &judgement) const
{
    // An empty line also covers a position out of range, so the table lookup below needs no check
    // of its own.
    if (correctionLine(position, judgement).isEmpty())
        return {};
    const QString &term = m_database.TermTable[position].Term;
    const QString otherTerm = judgement.otherTerm != 0 ? m_database.TermTable[judgement.otherTerm].Term : QString();
    AnswerCorrection shown{AnswerMessages::correctionLead(judgement), term,
                           AnswerMessages::correctionTail(judgement, otherTerm), AnswerMarks::compare(term, typed),
                           QString()};
    // Filled in last because the spoken text is made from the marks just computed.
    shown.spoken = AnswerMessages::spokenCorrection(judgement, term, otherTerm, shown.marks);
    return shown;
}
