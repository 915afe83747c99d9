#pragma once

class Dialogs;
class QuizScreen;
class ReviewPresenter;
struct StatementQuestion;

// How the statement quiz and the test file put a statement question before the user.
namespace StatementQuestionDisplay {

// The boxes of a question that could not get enough statements, before it is shown.
void showNotices(Dialogs &dialogs, const StatementQuestion &question);

// The question line in the caption, the lettered statements in the definition box, the
// question number and the five answers.
void show(QuizScreen &screen, ReviewPresenter &review, const StatementQuestion &question, int questionNumber);

}
