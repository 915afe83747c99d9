#pragma once

#include "editor/editorprogram.h"

#include "ui/documents/studyfiledialog.h"
#include "ui/documents/testfilerun.h"
#include "ui/platform/helpwindow.h"
#include "ui/quiz/quizcontroller.h"
#include "ui/review/classcombinationchooser.h"
#include "ui/review/findcommands.h"

#include <QApplication>
#include <QWidget>

// Every window of the program, the ones it builds on first use included, over its own help
// window.
struct WholeProgram : ScriptedProgram
{
    explicit WholeProgram(const QString &folder)
        : ScriptedProgram(folder, nullptr, QStringLiteral(VOCABRIX_HELP_FILE))
    {
        program.editor();
        program.fileBrowser();
        program.studyFileDialog();
        program.testFile();
        program.helpWindow();
        program.quizzes().quizSetupDialog();
        program.quizzes().multipleChoiceSetupDialog();
        program.quizzes().scoreDialog();
        window.classCombination().dialog();
        program.find().findDialog();
    }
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
