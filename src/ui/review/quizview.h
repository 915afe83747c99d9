#pragma once

#include "core/quiz/quizscreen.h"
#include "ui/platform/busycursor.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The controls of the review window that a quiz works; the window makes them and lays them
// out.
struct QuizControls
{
    static constexpr int ChoiceCount = QuizScreen::ChoiceCount;

    // Shared with the review.
    QLabel *caption = nullptr;
    QPlainTextEdit *definition = nullptr;
    QFrame *separator = nullptr;
    QLabel *modeLabel = nullptr;

    QLabel *questionNumber = nullptr;
    QLineEdit *answer = nullptr;
    QLabel *correction = nullptr;
    QLabel *continuePrompt = nullptr;
    QGroupBox *choicesFrame = nullptr;
    std::array<QRadioButton *, ChoiceCount> choices{};
    std::array<QLabel *, ChoiceCount> choiceNumbers{};
    QPushButton *enter = nullptr;
    QPushButton *moreInfo = nullptr;

    QLabel *rightCaption = nullptr;
    QLabel *wrongCaption = nullptr;
    QLabel *scoreCaption = nullptr;
    QLabel *rightCount = nullptr;
    QLabel *wrongCount = nullptr;
    QLabel *runningScore = nullptr;
    QLabel *progressCaption = nullptr;
    QLabel *done = nullptr;
    QLabel *toGo = nullptr;
    QFrame *progressTrough = nullptr;
    QFrame *progressFill = nullptr;
};

// The quiz's part of the main window: the prompt and question number, the fill-in answer box
// with its correction lines, the five choices with "Enter" and "More Info", the running score
// and the progress bar. The quiz session asks it by intent what to show; the answers come back
// as signals. The window owns it and its controls.
class QuizView : public QObject, public QuizScreen
{
    Q_OBJECT

public:
    QuizView(const QuizControls &controls, QObject *parent);

    // The fill-in layout: `prompt` as the caption, an empty definition box, the answer box
    // and its two correction lines emptied.
    void showFillInLayout(const QString &prompt) override;
    // The multiple-choice layout: `prompt`, the definition box, the choices and "Enter", which
    // takes the focus, and "More Info" when `moreInfo`.
    void showChoiceLayout(const QString &prompt, bool moreInfo) override;
    // The question number, `modeLabel` in the mode label and the progress area, with the right
    // and wrong counts and the running score when `withScore`.
    void showStatus(bool withScore, const QString &modeLabel) override;

    void showQuestionNumber(int number) override;
    // A statement question's line, in the caption.
    void showQuestionLine(const QString &line) override;
    // Choice 1 to 5; a choice that is not `available` cannot be picked.
    void showChoice(int choice, const QString &caption, bool available) override;
    QString choiceCaption(int choice) const override;

    // The fill-in answer box.
    QString typedAnswer() const override;
    void clearAnswer() override;
    void focusAnswer() override;
    // The fill-in correction of a wrong answer, and its removal.
    void showCorrection(const QString &correction, const QString &continuePrompt) override;
    void clearCorrection() override;
    // The forgiving quiz's correction: the line with the term's letters that were typed
    // otherwise, left out or typed in addition marked in colour, and in words for a screen
    // reader (the line's accessible name and the answer box's description).
    void showMarkedCorrection(const AnswerCorrection &correction, const QString &continuePrompt) override;
    void focusEnterButton() override;

    // A wrong choice corrected: `chosen` can no longer be picked, `correct` is checked and reads
    // `markedCaption` in red, and the frame and the Enter button read `frameTitle` and
    // `buttonCaption`.
    void showChoiceCorrection(int chosen, int correct, const QString &markedCaption,
                              const QString &frameTitle, const QString &buttonCaption) override;
    // Every choice available and unchecked in the usual colour, with the frame's and the
    // button's captions for answering.
    void resetChoices(const QString &frameTitle, const QString &buttonCaption) override;

    // The counts of right and wrong answers and the running score ("100%").
    void showScore(int right, int wrong, const QString &runningScore) override;
    // The width of the whole progress bar, in pixels.
    int progressBarWidth() const override;
    // The progress labels and the filled part of the bar, painted at once.
    void showProgress(const QString &done, const QString &toGo, int filledWidth) override;
    void showBusy(bool busy) override;

signals:
    // Return in the fill-in answer box.
    void answerEntered();
    // A choice was clicked, double-clicked or its number typed on the Enter button.
    void choiceSelected(int choice);
    // The Enter button was pressed (also by Return on it, or a double-click on a choice).
    void enterPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRadioButton *choiceButton(int choice) const;
    QLabel *choiceNumber(int choice) const;
    // The caption of a quiz layout in black.
    void showPrompt(const QString &prompt);

    QuizControls m_controls;
    std::optional<BusyCursor> m_busy;
};
