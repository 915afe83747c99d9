/*
 * Presents a prepared statement question without changing it: showNotices raises up to two
 * notices, in a fixed order, and show writes the question line, the lettered statements as
 * definition text, the question number and the choices.
 */
#include "ui/quiz/statementquestiondisplay.h"

#include "core/quiz/quizmessages.h"
#include "core/quiz/statementquestion.h"

#include "core/platform/dialogs.h"
#include "core/review/reviewpresenter.h"
#include "ui/review/quizview.h"

namespace StatementQuestionDisplay {

void showNotices(Dialogs &dialogs, const StatementQuestion &question)
{
    if (question.notEnoughUniqueDefinitions)
        dialogs.notice(QuizMessages::NotEnoughUniqueDefinitions, QuizMessages::NotEnoughUniqueDefinitionsTitle,
                       MessageIcon::Exclamation);
    if (question.fewStatements)
        dialogs.notice(QuizMessages::questionType(question.QuestionType), QString(), MessageIcon::None);
}

void show(QuizView &view, ReviewPresenter &review, const StatementQuestion &question, int questionNumber)
{
    view.showQuestionLine(question.questionLine);
    // The statements are appended one by one between this call and writeDefinitionText, so the
    // three steps must keep their order.
    review.clearDefinitionText();
    for (int k = 0; k < question.statements.size(); ++k)
        review.AppendDefinitionLine(statementLetterLabel(k) + question.statements[k].Text);
    review.writeDefinitionText();
    view.showQuestionNumber(questionNumber);
    // The view counts choices from 1, the array from 0.
    for (int i = 0; i < QuizView::ChoiceCount; ++i)
        view.showChoice(i + 1, question.choices[std::size_t(i)], true);
}

}
