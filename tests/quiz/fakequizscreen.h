/*
 * Stands in for the widgets and message boxes of a quiz, so that a session can be driven and
 * checked without a window. Calls from the session are stored in public fields, where a test reads
 * the latest state; the test in turn sets the typed answer for the session to fetch. Results and
 * message boxes are kept as lists, so earlier ones stay readable. Calls that would open an input
 * box or a dialog are noted as unexpected and answered as if cancelled.
 */
#pragma once

#include "core/platform/dialogs.h"
#include "core/quiz/answercorrection.h"
#include "core/quiz/quizresultsscreen.h"
#include "core/quiz/quizscreen.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The quiz's part of the window without widgets: it keeps what the session shows, and the
// results it ends with. The answer box holds what the test typed until the session clears it.
class FakeQuizScreen : public QuizScreen, public QuizResultsScreen
{
public:
    enum class Layout { None, FillIn, Choices };

    // What one call of showResults handed over.
    struct Results
    {
        int right = 0;
        int wrong = 0;
        QStringList missed;
    };

    // Clears the typed answer and the correction lines, but leaves markedCorrection and the fields
    // of the choices as they were.
    void showFillInLayout(const QString &text) override
    {
        layout = Layout::FillIn;
        prompt = text;
        typed.clear();
        correction.clear();
        continuePrompt.clear();
    }
    // Captions and availability of the choices keep their old values until showChoice or
    // resetChoices sets them.
    void showChoiceLayout(const QString &text, bool withMoreInfo) override
    {
        layout = Layout::Choices;
        prompt = text;
        moreInfo = withMoreInfo;
    }
    void showStatus(bool score, const QString &label) override
    {
        withScore = score;
        modeLabel = label;
    }
    void showQuestionNumber(int number) override { questionNumber = number; }
    // Shares its field with the two layout calls, so prompt holds whichever text came last.
    void showQuestionLine(const QString &line) override { prompt = line; }
    // Choices are numbered from 1 and the arrays from 0, so choice 1 is kept at index 0. The
    // number must lie between 1 and ChoiceCount, as the index is not checked.
    void showChoice(int choice, const QString &caption, bool available) override
    {
        choices[std::size_t(choice - 1)] = caption;
        choiceAvailable[std::size_t(choice - 1)] = available;
    }
    QString choiceCaption(int choice) const override { return choices[std::size_t(choice - 1)]; }

    QString typedAnswer() const override { return typed; }
    void clearAnswer() override { typed.clear(); }
    void focusAnswer() override { focus = QStringLiteral("answer"); }
    // Leaves markedCorrection alone; a value from an earlier marked correction stays until
    // clearCorrection.
    void showCorrection(const QString &line, const QString &prompt_) override
    {
        correction = line;
        continuePrompt = prompt_;
    }
    void clearCorrection() override
    {
        correction.clear();
        continuePrompt.clear();
        markedCorrection = AnswerCorrection();
    }
    // Fills the plain correction line too, so a test can read the text in one place for both kinds
    // of correction.
    void showMarkedCorrection(const AnswerCorrection &marked, const QString &prompt_) override
    {
        markedCorrection = marked;
        correction = marked.line();
        continuePrompt = prompt_;
    }
    void focusEnterButton() override { focus = QStringLiteral("enter"); }
    // Only the chosen answer becomes unavailable. The correct one is checked and its caption is
    // overwritten by the marked one, which choiceCaption returns from then on.
    void showChoiceCorrection(int chosen, int correct, const QString &markedCaption, const QString &title,
                              const QString &caption) override
    {
        choiceAvailable[std::size_t(chosen - 1)] = false;
        checkedChoice = correct;
        choices[std::size_t(correct - 1)] = markedCaption;
        frameTitle = title;
        buttonCaption = caption;
    }
    // Makes every choice available and unchecks them, but keeps the captions, a marked one
    // included, until showChoice replaces them.
    void resetChoices(const QString &title, const QString &caption) override
    {
        choiceAvailable.fill(true);
        checkedChoice = 0;
        frameTitle = title;
        buttonCaption = caption;
    }
    void showScore(int right, int wrong, const QString &score) override
    {
        rightCount = right;
        wrongCount = wrong;
        runningScore = score;
    }
    // A fixed width, so that the filled width given to showProgress does not depend on a real
    // window.
    int progressBarWidth() const override { return 300; }
    void showProgress(const QString &doneText, const QString &toGoText, int width) override
    {
        done = doneText;
        toGo = toGoText;
        filledWidth = width;
    }
    void showBusy(bool on) override { busyNow = on; }

    void showResults(int right, int wrong, const QStringList &missedTerms) override
    {
        results.append({right, wrong, missedTerms});
        // The results are added first, so the callback already finds them as the last entry. The
        // test for a callback is needed because calling an empty std::function throws.
        if (onResults)
            onResults();
    }

    Layout layout = Layout::None;
    QString prompt;
    bool moreInfo = false;
    bool withScore = false;
    QString modeLabel;
    int questionNumber = 0;
    std::array<QString, ChoiceCount> choices;
    std::array<bool, ChoiceCount> choiceAvailable{};
    // 0 means that no choice is checked, since choices count from 1.
    int checkedChoice = 0;
    QString frameTitle;
    QString buttonCaption;
    QString typed;
    // Either "answer" or "enter", whichever was focused last; empty until the first focus call.
    QString focus;
    QString correction;
    QString continuePrompt;
    AnswerCorrection markedCorrection;
    int rightCount = 0;
    int wrongCount = 0;
    QString runningScore;
    QString done;
    QString toGo;
    int filledWidth = 0;
    bool busyNow = false;
    QList<Results> results;
    // Runs while the results are shown.
    std::function<void()> onResults;
};

// Keeps every box and answers OK; a quiz session opens no dialog of its own.
class RecordingDialogs : public Dialogs
{
public:
    // The arguments of one message call, kept in the order in which message fills them.
    struct Box
    {
        QString text;
        QString title;
        MessageIcon icon = MessageIcon::None;
        MessageButtons buttons = MessageButtons::Ok;
    };

    // The last parameter is ignored: the answer is OK whatever buttons the box offers.
    MessageAnswer message(const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons,
                          std::optional<MessageAnswer> = std::nullopt) override
    {
        boxes.append({text, title, icon, buttons});
        return MessageAnswer::Ok;
    }
    // No value comes back, so the caller has no text to go on with; the prompt is kept to show
    // which input was asked for.
    std::optional<QString> input(const QString &prompt, const QString &, const QString & = {}) override
    {
        unexpected.append(prompt);
        return std::nullopt;
    }
    // The dialog is not run, so a test cannot hang on it; 0 is the value of QDialog::Rejected.
    int runModal(QDialog &) override
    {
        unexpected.append(QStringLiteral("a dialog"));
        return 0;
    }

    QList<Box> boxes;
    // Stays empty as long as the session asks for no input and runs no dialog.
    QStringList unexpected;
};
