// How long the program takes to show a term whose fact is millions of characters long: in the
// review window, in a search that finds the end of that fact, and in the editor (opening on
// the term, moving off it and back, typing into another fact of it, saving). Each fact shape
// runs in the whole program over scripted boxes, on whatever platform QT_QPA_PLATFORM names.

#include "core/database/databasefile.h"
#include "core/database/termdatabase.h"
#include "ui/editor/editorwindow.h"
#include "ui/editor/facttextbox.h"
#include "ui/files/filecommands.h"
#include "ui/review/findcommands.h"
#include "ui/review/finddialog.h"
#include "ui/review/reviewwindow.h"
#include "support/controls.h"
#include "support/scriptedprogram.h"
#include "support/termfixtures.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// One fact to measure. `name` is both the label in the output and what the command line selects
// by; `size` counts the closing search word and must be at least its 6 characters.
struct Shape
{
    const char *name;
    qsizetype size;
    bool blanks;
};

// `size` characters, a blank after every seven when `blanks`, ending in a word to search for.
QString longFact(const Shape &shape)
{
    QString fact(shape.size, QLatin1Char('x'));
    if (shape.blanks) {
        for (qsizetype i = 7; i < fact.size(); i += 8)
            fact[i] = QLatin1Char(' ');
    }
    // Comes after the blanks, since one could otherwise split the word: with 300 characters the
    // word starts at 294 and a blank was set at 295.
    fact.replace(fact.size() - 6, 6, QStringLiteral("needle"));
    return fact;
}

// Lets the program lay out and paint what it shows.
void settle(QWidget &window)
{
    // Handling the events lets pending layout happen, and grab() then renders the window into a
    // pixmap, so painting is part of the time measured.
    QApplication::processEvents();
    window.grab();
}

double since(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Writes a small database with the long fact in its second term, takes the program through review,
// search and editor, and prints one line of times. The first and third terms are short, which
// gives the editor a neighbour to move to.
void run(const Shape &shape)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.dtb"));
    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("Long facts");
    TermFixtures::addTerm(db, "alpha", "Class", {"a short fact", "another one"});
    TermFixtures::addTerm(db, "beta", "Class", {longFact(shape), "a fact of ordinary length"});
    TermFixtures::addTerm(db, "gamma", "Class", {"a third short fact"});
    if (DatabaseFile::save(path, db) != DatabaseFile::SaveStatus::Saved) {
        std::printf("%s: the database could not be written\n", shape.name);
        return;
    }

    // Declared after the folder, so the program is gone before the folder is deleted.
    ScriptedProgram p(dir.path());
    p.commands.ReadDatabase(path);
    p.review.DrillTerms();
    p.window.show();
    if (!QTest::qWaitForWindowExposed(&p.window))
        std::printf("%s: the review window did not show\n", shape.name);
    // Takes the first layout and painting out of the way before the clock starts.
    settle(p.window);

    QElapsedTimer timer;
    timer.start();
    p.window.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    settle(p.window);
    const double review = since(timer);

    timer.restart();
    p.window.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    p.program.find().findDialog().findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("needle"));
    // The word occurs only at the very end of the long fact, so finding it means getting through
    // all of that text.
    p.program.find().FindText(QStringLiteral("needle"));
    settle(p.window);
    const double find = since(timer);

    double open = 0;
    double away = 0;
    double back = 0;
    double typed = 0;
    double save = 0;
    // Terms count from 1, so 2 is the one with the long fact. The clock starts before the menu
    // action, so the opening time includes creating the editor.
    p.session.CurrentTerm = 2;
    timer.restart();
    // The handler has to be registered before the action at the end opens the editor. It fills the
    // times through references, and one it does not reach stays 0.
    p.dialogs.onModal(QStringLiteral("frm_edit2"), [&](QDialog &dialog) {
        EditorWindow &editor = p.editor();
        settle(dialog);
        open = since(timer);
        timer.restart();
        QScrollBar *termScroll = control<QScrollBar>(editor, QStringLiteral("HScroll1"));
        QWidget *secondFact = control<QWidget>(editor, QStringLiteral("Text1(1)"));
        termScroll->setValue(termScroll->value() + 1);
        settle(dialog);
        away = since(timer);
        timer.restart();
        termScroll->setValue(termScroll->value() - 1);
        settle(dialog);
        back = since(timer);
        timer.restart();
        // The text goes into the second fact, so the long one must come through the save
        // unchanged. The time includes moving the focus.
        secondFact->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(secondFact, QStringLiteral("typed"));
        settle(dialog);
        typed = since(timer);
        timer.restart();
        control<QAction>(editor, QStringLiteral("mnu_Save"))->trigger();
        // Taken before closing, with no settling, so it covers just the save action.
        save = since(timer);
        control<QAction>(editor, QStringLiteral("mnu_Close"))->trigger();
        return dialog.result();
    });
    p.window.findChild<QAction *>(QStringLiteral("mnu_EditDatabase"))->trigger();

    DatabaseFile::LoadOutcome reread = DatabaseFile::load(path);
    // Compares the fact read back from disk with one built afresh, to show whether it survived the
    // editor and the file.
    const bool kept = reread.database.TermTable[2].Fact1 == longFact(shape);
    std::printf("%-22s review %8.1f ms  find %8.1f ms  editor open %8.1f ms  term away %8.1f ms  "
                "back %8.1f ms  typing %8.1f ms  save %8.1f ms  fact kept %s\n",
                shape.name, review, find, open, away, back, typed, save, kept ? "yes" : "NO");
    // Shows each result as soon as its shape is done, even when the output goes to a pipe.
    std::fflush(stdout);
}

}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Sends the standard paths to test locations, away from the user's own settings, before a
    // program is created.
    QStandardPaths::setTestModeEnabled(true);
    const Shape shapes[] = {
        {"300 with blanks", 300, true},
        {"10k without blanks", 10000, false},
        {"100k without blanks", 100000, false},
        {"1M with blanks", 1000000, true},
        {"1M without blanks", 1000000, false},
        {"10M without blanks", 10000000, false},
    };
    // Arguments are full shape names, such as "1M with blanks" quoted as one argument. With none,
    // each shape runs; a name that matches nothing runs nothing.
    const QStringList only = app.arguments().mid(1);
    for (const Shape &shape : shapes) {
        if (only.isEmpty() || only.contains(QString::fromLatin1(shape.name)))
            run(shape);
    }
    return 0;
}
