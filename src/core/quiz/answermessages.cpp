/*
 * Builds the lines that tell a learner how a typed answer was judged, one to read and one for a
 * screen reader. accepted() words the verdict and typedOtherTerm() the mix-up with another term;
 * correctionLine() joins lead, term and tail, while spokenCorrection() makes its own sentence from
 * the same judgement plus the differences. Both stay empty for an exact answer.
 */
#include "core/quiz/answermessages.h"

#include "core/quiz/quizmessages.h"

namespace AnswerMessages {

QString accepted(const AnswerJudgement &judgement)
{
    switch (judgement.verdict) {
    case AnswerVerdict::Case:
        return QStringLiteral("Accepted: case differs.");
    case AnswerVerdict::Punctuation:
        // Only this verdict reports text left out; an answer that also differs in accents is told
        // about the accents.
        if (judgement.optionalTextLeftOut)
            return QStringLiteral("Accepted: the text in parentheses is optional.");
        return QStringLiteral("Accepted: punctuation differs.");
    case AnswerVerdict::Accents:
        return QStringLiteral("Accepted: accents differ.");
    case AnswerVerdict::Typo:
        return QStringLiteral("Accepted: a small typo.");
    case AnswerVerdict::Exact:
    case AnswerVerdict::Wrong:
        break;
    }
    return QString();
}

QString typedOtherTerm(const QString &term)
{
    return QStringLiteral("You typed the term %1.").arg(term);
}

QString correctionLine(const AnswerJudgement &judgement, const QString &term, const QString &otherTerm)
{
    if (judgement.verdict == AnswerVerdict::Exact)
        return QString();
    return correctionLead(judgement) + term + correctionTail(judgement, otherTerm);
}

QString correctionLead(const AnswerJudgement &judgement)
{
    // right() holds for an exact answer too, and accepted() has no words for it: without this
    // return the lead would be two blanks.
    if (judgement.verdict == AnswerVerdict::Exact)
        return QString();
    if (judgement.right())
        return accepted(judgement) + QStringLiteral("  ");
    return QuizMessages::correctionLine(QString());
}

QString correctionTail(const AnswerJudgement &judgement, const QString &otherTerm)
{
    if (judgement.otherTerm == 0)
        return QString();
    return QStringLiteral("  ") + typedOtherTerm(otherTerm);
}

QString spokenCorrection(const AnswerJudgement &judgement, const QString &term, const QString &otherTerm,
                         const QList<AnswerMark> &marks)
{
    if (judgement.verdict == AnswerVerdict::Exact)
        return QString();
    const QString differences = AnswerMarks::spoken(marks);
    QString text = judgement.right() ? accepted(judgement) : QStringLiteral("Incorrect.");
    // “café” typed as “cafe” reads: Accepted: accents differ. The term is “café”: “é” typed as
    // “e”.
    text += QStringLiteral(" The term is “%1”").arg(term);
    if (!differences.isEmpty())
        text += QStringLiteral(": ") + differences;
    text += QLatin1Char('.');
    if (judgement.otherTerm != 0)
        text += QLatin1Char(' ') + typedOtherTerm(otherTerm);
    return text;
}

}
