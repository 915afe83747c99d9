#pragma once

class ClassCombinationChooser;
class QuizView;
class QWidget;
class ReviewPresenter;

// What a quiz and a test file work of the review window: the review, the quiz controls, the
// class combination dialog of the class lists, and the window that owns their dialogs.
struct ReviewParts
{
    ReviewPresenter &review;
    QuizView &quizView;
    ClassCombinationChooser &classCombination;
    QWidget *window = nullptr;
};
