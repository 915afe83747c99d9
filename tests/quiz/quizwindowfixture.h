/*
 * Drives the main window by sending key and mouse events to its named controls and reading back
 * what they display. QuizWindow owns the ScriptedProgram and exposes its parts as references. A
 * test fills the database and starts a review with open(), queues the random draws it needs, then
 * types and clicks through the helpers. Dialogs are answered by handlers built with setUpAndPress
 * and readScore; readScore copies the results into a ScoreSeen, which the test examines once the
 * dialog has closed.
 */
#pragma once

#include "ui/quiz/multiplechoicesetupdialog.h"
#include "ui/quiz/quizcontroller.h"
#include "ui/quiz/quizsetupdialog.h"
#include "ui/quiz/quizsizebox.h"
#include "ui/quiz/scoredialog.h"

#include "core/database/termdatabase.h"
#include "ui/review/reviewmenubar.h"
#include "ui/review/reviewwindow.h"
#include "support/controls.h"
#include "support/scriptedprogram.h"
#include "support/termfixtures.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// The program's main window with its quizzes over a small database, every box and draw
// scripted.
class QuizWindow
{
public:
    struct Term
    {
        QString name;
        QString className;
        QStringList facts;
    };

    QuizWindow()
        : scripted(m_folder.path())
    {
        // Events are sent to real widgets, so the window has to be on screen first. If it isn't
        // exposed in time there is only a warning, and the test goes on.
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the main window was not shown");
    }

    // The terms loaded and reviewed, as after a load.
    void open(const QList<Term> &terms)
    {
        // Earlier terms are removed, so a test may call open() again and get only the new ones.
        database.clearTables();
        for (const Term &term : terms)
            TermFixtures::addTerm(database, term.name, term.className, term.facts);
        // The terms were put straight into the database, so the state a load leaves behind is set
        // by hand, before the review starts.
        scripted.events.setLoaded(true);
        scripted.events.setSaved(true);
        session.setQuizMode(QuizMode::Review);
        review.clearPrintedText();
        review.BuildClassLists();
        review.DrillTerms();
    }

    const QuizState &state() const { return controller.state(); }
    QuizSetupDialog &quizSetup() { return controller.quizSetupDialog(); }
    MultipleChoiceSetupDialog &multipleChoiceSetup() { return controller.multipleChoiceSetupDialog(); }

    // The order matters: choice n sits at index n - 1, so choice 1 is Option4 and choice 5 is
    // Option8.
    QList<QRadioButton *> choices() const
    {
        return {control<QRadioButton>(window, "Option4"), control<QRadioButton>(window, "Option5"),
                control<QRadioButton>(window, "Option6"), control<QRadioButton>(window, "Option7"),
                control<QRadioButton>(window, "Option8")};
    }
    QList<QLabel *> choiceNumbers() const
    {
        return {control<QLabel>(window, "Label7"), control<QLabel>(window, "Label8"),
                control<QLabel>(window, "Label9"), control<QLabel>(window, "Label10"),
                control<QLabel>(window, "Label11")};
    }
    QStringList choiceCaptions() const
    {
        QStringList captions;
        for (const QRadioButton *choice : choices())
            captions.append(choice->text());
        return captions;
    }

    // The definition box's lines as the user sees them.
    QStringList boxLines() const
    {
        QStringList lines = control<QPlainTextEdit>(window, "Text2")->toPlainText().split(u'\n');
        // Text that ends in a line break splits into one empty entry too many: "a\nb\n" gives "a",
        // "b" and "". Only that last entry goes, so a blank line before it stays, and an empty box
        // gives an empty list.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    void typeAnswer(const QString &text)
    {
        // Whatever an earlier answer left in the box would otherwise stand in front of the new
        // text.
        control<QLineEdit>(window, "Text1")->clear();
        QTest::keyClicks(control<QLineEdit>(window, "Text1"), text);
        QTest::keyClick(control<QLineEdit>(window, "Text1"), Qt::Key_Return);
    }

    // What the system sends for a double-click: press, release, double-click, release.
    void doubleClickChoice(int choice)
    {
        // `choice` counts from 1 to 5 and isn't checked.
        QWidget *button = choices()[choice - 1];
        // Near the left edge, on the round mark. A radio button ignores clicks beyond its mark and
        // caption, so the middle of a wide button with a short caption could miss.
        const QPoint point(8, button->height() / 2);
        QTest::mousePress(button, Qt::LeftButton, {}, point);
        QTest::mouseRelease(button, Qt::LeftButton, {}, point);
        QTest::mouseDClick(button, Qt::LeftButton, {}, point);
        QTest::mouseRelease(button, Qt::LeftButton, {}, point);
    }

    void clickChoice(int choice)
    {
        QWidget *button = choices()[choice - 1];
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    void pressEnterButton() { QTest::keyClick(control<QPushButton>(window, "Command4"), Qt::Key_Return); }

    // Queues `count` draws of the same number.
    void queueDraws(double value, int count)
    {
        for (int i = 0; i < count; ++i)
            random.push(value);
    }

private:
    // The settings file's folder.
    QTemporaryDir m_folder;

public:
    // Declared after m_folder because members are built in that order: the folder exists when its
    // path is passed on, and is deleted only after the program is gone.
    ScriptedProgram scripted;
    // This reference and those below are bound to parts of `scripted`, so they must stay declared
    // after it.
    TermDatabase &database = scripted.database;
    Session &session = scripted.session;
    ScriptedDialogs &dialogs = scripted.dialogs;
    ScriptedRandom &random = scripted.random;
    ReviewPresenter &review = scripted.review;
    ReviewWindow &window = scripted.window;
    QuizController &controller = scripted.program.quizzes();
};

// What the results dialog showed.
struct ScoreSeen
{
    QString total;
    QString right;
    QString wrong;
    QString score;
    QString grade;
    QStringList missed;
    // Stays false when the dialog never opened, which empty texts alone would not show.
    bool shown = false;
};

// The handler of a set-up dialog: `configure` sets its controls, then the size is typed and
// OK pressed (or Cancel with `ok` false).
template<typename Dialog>
ScriptedDialogs::ModalHandler setUpAndPress(std::function<void(Dialog &)> configure, const QString &size = {},
                                            bool ok = true)
{
    // Everything is captured by value, since the handler runs after this function has returned.
    return [configure, size, ok](QDialog &dialog) {
        // The cast is unchecked: Dialog must be the type of the dialog that really opens.
        auto &setUp = static_cast<Dialog &>(dialog);
        if (configure)
            configure(setUp);
        // A null size, the default, leaves the box as it is, while an empty but non-null string
        // clears it. The size is set after `configure` and so replaces any text that wrote there.
        if (!size.isNull())
            setUp.Text1->setText(size);
        (ok ? setUp.Command1 : setUp.Command2)->click();
        return setUp.result();
    };
}

// The results dialog's handler: notes what it shows and presses OK.
inline ScriptedDialogs::ModalHandler readScore(ScoreSeen *seen)
{
    // Only the pointer is captured, so the ScoreSeen must live until the dialog has been handled.
    return [seen](QDialog &dialog) {
        auto &score = static_cast<ScoreDialog &>(dialog);
        seen->total = score.Label6->text();
        seen->right = score.Label7->text();
        seen->wrong = score.Label8->text();
        seen->score = score.Label9->text();
        seen->grade = score.Label11->text();
        // The rows are appended while the other texts are replaced, so a ScoreSeen used for two
        // dialogs collects the missed terms of both.
        for (int row = 0; row < score.List1->count(); ++row)
            seen->missed.append(score.List1->item(row)->text());
        seen->shown = true;
        score.Command1->click();
        return score.result();
    };
}
