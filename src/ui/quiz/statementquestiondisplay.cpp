#include "ui/quiz/statementquestiondisplay.h"

#include "core/quiz/quizmessages.h"
#include "core/quiz/statementquestion.h"

#include "core/platform/dialogs.h"
#include "ui/review/quizview.h"
#include "ui/review/reviewwindow.h"

namespace StatementQuestionDisplay {

void showNotices(Dialogs &dialogs, const StatementQuestion &question)
{
    if (question.notEnoughUniqueDefinitions)
        dialogs.notice(QuizMessages::NotEnoughUniqueDefinitions, QuizMessages::NotEnoughUniqueDefinitionsTitle,
                       MessageIcon::Exclamation);
    if (question.fewStatements)
        dialogs.notice(QuizMessages::questionType(question.QuestionType), QString(), MessageIcon::None);
}

void show(ReviewWindow &window, const StatementQuestion &question, int questionNumber)
{
    QuizView &view = window.quizView();
    view.showQuestionLine(question.questionLine);
    window.clearDefinitionText();
    for (int k = 0; k < question.statements.size(); ++k)
        window.AppendDefinitionLine(statementLetterLabel(k) + question.statements[k].Text);
    window.writeDefinitionText();
    view.showQuestionNumber(questionNumber);
    for (int i = 0; i < QuizView::ChoiceCount; ++i)
        view.showChoice(i + 1, question.choices[std::size_t(i)], true);
}

}
