/*
 * Resets screen, review and database marks together; callers lay out their own controls
 * afterwards, since this hides them.
 */
#include "core/quiz/quizstart.h"

#include "core/quiz/quizorder.h"
#include "core/quiz/quizscreen.h"
#include "core/review/reviewpresenter.h"

#include <QString>

namespace QuizStart {

void clearWindow(TermDatabase &database, ReviewPresenter &review, QuizScreen &screen)
{
    screen.showScore(0, 0, QString());
    review.withdrawMissedTermsReview();
    ClearQuizMarks(database);
    review.HideQuizControls();
}

}
