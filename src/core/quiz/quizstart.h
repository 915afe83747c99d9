#pragma once

class QuizScreen;
class ReviewPresenter;
class TermDatabase;

// How every quiz and the test file begin.
namespace QuizStart {

// No score yet, the last quiz's misses and their review gone, no term marked, and every
// control of review and quiz hidden until the activity lays out its own.
void clearWindow(TermDatabase &database, ReviewPresenter &review, QuizScreen &screen);

}
