#include "database/termdatabase.h"
#include "documents/studyfiledialog.h"
#include "editor/editorwindow.h"
#include "editor/factbuffer.h"
#include "files/filebrowserdialog.h"
#include "files/filecommands.h"
#include "platform/appfolders.h"
#include "platform/contexthelp.h"
#include "platform/desktopidentity.h"
#include "platform/helpwindow.h"
#include "platform/messageboxdialogs.h"
#include "platform/systemclock.h"
#include "platform/systemrandom.h"
#include "quiz/quizcontroller.h"
#include "review/findcommands.h"
#include "review/reviewwindow.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vocabrix"));
    DesktopIdentity::apply();

    TermDatabase database;
    MessageBoxDialogs dialogs;
    SystemClock clock;
    ReviewWindow window(database, dialogs, clock);
    dialogs.setParentWindow(&window);
    FileBrowserDialog browser(database, dialogs, &window);
    FileCommands fileCommands(database, window, browser, dialogs, AppFolders::settingsFilePath());
    // The fact buffer belongs to the program: it outlives the editor and every database.
    FactBuffer factBuffer;
    EditorWindow editor(database, dialogs, factBuffer, window, fileCommands, &window);
    // Seeded from the clock now and again whenever a quiz starts.
    SystemRandom random;
    QuizController quizzes(database, window, dialogs, random);
    // "&Find..." and "Find &Next"; its dialog is the one window that does not block the others.
    FindCommands find(database, window, dialogs);
    // "&Generate Study File..."; the clock dates the file.
    StudyFileDialog studyFile(database, window, dialogs, clock, &window);
    // The help window and F1 in every window that has a topic of its own.
    HelpWindow help(AppFolders::helpFilePath());
    ContextHelp contextHelp(help);
    window.setHelpEngine(&help);
    editor.setHelpEngine(&help);

    window.startUp();
    browser.initialise(QDir::currentPath());
    fileCommands.startUp();
    window.show();
    return app.exec();
}
