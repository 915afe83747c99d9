#pragma once

#include <QString>

struct AnswerCorrection;

// What a quiz shows of itself beside the definition box: the prompt and question number, the
// fill-in answer box with its correction lines, the five choices with "Enter" and "More Info",
// the running score and the progress bar. The window's quiz view implements it and passes the
// user's answers on to the quiz session. Every call takes effect at once, before it returns.
class QuizScreen
{
public:
    static constexpr int ChoiceCount = 5;

    virtual ~QuizScreen() = default;

    // The fill-in layout: `prompt` as the caption, an empty definition box, the answer box
    // and its two correction lines emptied.
    virtual void showFillInLayout(const QString &prompt) = 0;
    // The multiple-choice layout: `prompt`, the definition box, the choices and "Enter", which
    // takes the focus, and "More Info" when `moreInfo`.
    virtual void showChoiceLayout(const QString &prompt, bool moreInfo) = 0;
    // The question number, `modeLabel` in the mode label and the progress area, with the right
    // and wrong counts and the running score when `withScore`.
    virtual void showStatus(bool withScore, const QString &modeLabel) = 0;

    virtual void showQuestionNumber(int number) = 0;
    // A statement question's line, in the caption.
    virtual void showQuestionLine(const QString &line) = 0;
    // Choice 1 to 5; a choice that is not `available` cannot be picked.
    virtual void showChoice(int choice, const QString &caption, bool available) = 0;
    virtual QString choiceCaption(int choice) const = 0;

    // The fill-in answer box.
    virtual QString typedAnswer() const = 0;
    virtual void clearAnswer() = 0;
    virtual void focusAnswer() = 0;
    // The fill-in correction of a wrong answer, and its removal.
    virtual void showCorrection(const QString &correction, const QString &continuePrompt) = 0;
    virtual void clearCorrection() = 0;
    // The forgiving quiz's correction: the term's letters typed otherwise, left out or typed
    // in addition marked, in colour and in words.
    virtual void showMarkedCorrection(const AnswerCorrection &correction, const QString &continuePrompt) = 0;
    virtual void focusEnterButton() = 0;

    // A wrong choice corrected: `chosen` can no longer be picked, `correct` is checked and reads
    // `markedCaption` in red, and the frame and the Enter button read `frameTitle` and
    // `buttonCaption`.
    virtual void showChoiceCorrection(int chosen, int correct, const QString &markedCaption,
                                      const QString &frameTitle, const QString &buttonCaption) = 0;
    // Every choice available and unchecked in the usual colour, with the frame's and the
    // button's captions for answering.
    virtual void resetChoices(const QString &frameTitle, const QString &buttonCaption) = 0;

    // The counts of right and wrong answers and the running score ("100%").
    virtual void showScore(int right, int wrong, const QString &runningScore) = 0;
    // The width of the whole progress bar, in pixels.
    virtual int progressBarWidth() const = 0;
    // The progress labels and the filled part of the bar.
    virtual void showProgress(const QString &done, const QString &toGo, int filledWidth) = 0;

    // The hourglass pointer while a question takes long to build, on or off.
    virtual void showBusy(bool busy) = 0;
};
