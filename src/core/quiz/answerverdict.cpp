/*
 * Maps a verdict to its study grade and to its lower-case name. Neither switch has a default
 * label, so a compiler that checks enum switches can report a verdict left unhandled.
 */
#include "core/quiz/answerverdict.h"

namespace AnswerVerdicts {

ReviewGrade gradeOf(AnswerVerdict verdict)
{
    switch (verdict) {
    case AnswerVerdict::Exact:
    case AnswerVerdict::Case:
    case AnswerVerdict::Punctuation:
        return ReviewGrade::Good;
    case AnswerVerdict::Accents:
    case AnswerVerdict::Typo:
        return ReviewGrade::Hard;
    case AnswerVerdict::Wrong:
        // Wrong leaves the switch for the final return, which also gives any value outside the
        // enum a grade.
        break;
    }
    return ReviewGrade::Again;
}

QString name(AnswerVerdict verdict)
{
    switch (verdict) {
    case AnswerVerdict::Exact:
        return QStringLiteral("exact");
    case AnswerVerdict::Case:
        return QStringLiteral("case");
    case AnswerVerdict::Punctuation:
        return QStringLiteral("punctuation");
    case AnswerVerdict::Accents:
        return QStringLiteral("accents");
    case AnswerVerdict::Typo:
        return QStringLiteral("typo");
    case AnswerVerdict::Wrong:
        break;
    }
    return QStringLiteral("wrong");
}

}
