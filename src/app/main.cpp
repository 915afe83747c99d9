#include "program.h"

#include "platform/appfolders.h"
#include "platform/messageboxdialogs.h"
#include "platform/systemclock.h"
#include "platform/systemrandom.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vocabrix"));

    MessageBoxDialogs dialogs;
    SystemClock clock;
    // Seeded from the clock now and again whenever a quiz starts.
    SystemRandom random;
    Program program({.dialogs = dialogs,
                     .clock = clock,
                     .random = random,
                     .helpFilePath = AppFolders::helpFilePath(),
                     .settingsFilePath = AppFolders::settingsFilePath(),
                     .startFolder = QDir::currentPath()});
    dialogs.setParentWindow(&program.window());
    program.window().show();
    return app.exec();
}
