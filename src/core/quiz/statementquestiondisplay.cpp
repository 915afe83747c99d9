/*
 * Puts a finished statement question before the user: showNotices raises the message boxes, and
 * show fills the question line, statements, number and choices without changing the question.
 */
#include "core/quiz/statementquestiondisplay.h"

#include "core/quiz/quizmessages.h"
#include "core/quiz/quizscreen.h"
#include "core/quiz/statementquestion.h"

#include "core/platform/dialogs.h"
#include "core/review/reviewpresenter.h"

namespace StatementQuestionDisplay {

void showNotices(Dialogs &dialogs, const StatementQuestion &question)
{
    if (question.notEnoughUniqueDefinitions)
        dialogs.notice(QuizMessages::NotEnoughUniqueDefinitions, QuizMessages::NotEnoughUniqueDefinitionsTitle,
                       MessageIcon::Exclamation);
    // Tested separately from the box above: a type 5 question that found three of its four false
    // statements still has four in all and raises only the first box.
    if (question.fewStatements)
        dialogs.notice(QuizMessages::questionType(question.QuestionType), QString(), MessageIcon::None);
}

void show(QuizScreen &screen, ReviewPresenter &review, const StatementQuestion &question, int questionNumber)
{
    screen.showQuestionLine(question.questionLine);
    review.clearDefinitionText();
    for (int k = 0; k < question.statements.size(); ++k)
        review.AppendDefinitionLine(statementLetterLabel(k) + question.statements[k].Text);
    review.writeDefinitionText();
    screen.showQuestionNumber(questionNumber);
    for (int i = 0; i < QuizScreen::ChoiceCount; ++i)
        screen.showChoice(i + 1, question.choices[std::size_t(i)], true);
}

}
