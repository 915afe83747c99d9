#pragma once

#include "editor/editorprogram.h"

#include "documents/studyfiledialog.h"
#include "platform/helpwindow.h"
#include "quiz/quizcontroller.h"
#include "review/findcommands.h"
#include "support/scriptedrandom.h"

#include <QApplication>
#include <QWidget>

// Every window of the program as main() builds it: the editor's wiring plus the quizzes, find,
// the study file dialog and the help window.
struct WholeProgram : EditorProgram
{
    explicit WholeProgram(const QString &folder)
        : EditorProgram(folder)
        , quizzes(database, window, dialogs, random)
        , find(database, window, dialogs)
        , studyFile(database, window, dialogs, clock, &window)
        , help(QStringLiteral(VOCABRIX_HELP_FILE))
    {
        window.setHelpEngine(&help);
        editor.setHelpEngine(&help);
    }

    ScriptedRandom random;
    QuizController quizzes;
    FindCommands find;
    StudyFileDialog studyFile;
    HelpWindow help;
};

// The program's window with objectName `name`.
inline QWidget *programWindow(const QString &name)
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == name)
            return window;
    }
    return nullptr;
}
