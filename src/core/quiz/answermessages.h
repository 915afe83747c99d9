#pragma once

#include "core/quiz/answerjudgement.h"
#include "core/quiz/answermarks.h"

#include <QList>
#include <QString>

// The texts of a judged fill-in answer.
namespace AnswerMessages {

// "Accepted: accents differ." and the like; empty for an exact or a wrong answer.
QString accepted(const AnswerJudgement &judgement);

QString typedOtherTerm(const QString &term);

// The line under the answer box: nothing for an exact answer; the acceptance and the term
// for another right one; "Incorrect!!  " and the term for a wrong one, then the term typed
// instead, if it is one. It is the lead, the term and the tail.
QString correctionLine(const AnswerJudgement &judgement, const QString &term, const QString &otherTerm);
QString correctionLead(const AnswerJudgement &judgement);
QString correctionTail(const AnswerJudgement &judgement, const QString &otherTerm);

// The same for a screen reader, with the differences `marks` show spelt out.
QString spokenCorrection(const AnswerJudgement &judgement, const QString &term, const QString &otherTerm,
                         const QList<AnswerMark> &marks);

}
