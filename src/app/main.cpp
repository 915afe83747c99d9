#include "program.h"

#include "core/database/databasereadahead.h"
#include "core/files/settingsfile.h"
#include "core/memory/deviceid.h"
#include "core/platform/appfolders.h"
#include "ui/platform/desktopidentity.h"
#include "ui/platform/fontconfigwarmup.h"
#include "ui/platform/messageboxdialogs.h"
#include "core/platform/systemclock.h"
#include "core/platform/systemrandom.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

struct CommandLine
{
    // Set when the program is to print this and end without a window.
    std::optional<QString> output;
    int exitCode = 0;
    QString file;
};

// Read before the application exists, so that --help and --version work without a display.
CommandLine readCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vocabrix: review terms, take quizzes and edit a database of terms."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A database (.dtb) to open at start-up."),
                                 QStringLiteral("[FILE]"));
    CommandLine line;
    // Without an application object the parser cannot know the program's name.
    const auto helpText = [&parser] {
        return parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("vocabrix"));
    };
    if (!parser.parse(arguments)) {
        line.output = parser.errorText() + QLatin1Char('\n') + helpText();
        line.exitCode = 2;
    } else if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        line.output = helpText();
    } else if (parser.isSet(version)) {
        line.output = QStringLiteral("vocabrix %1\n").arg(QStringLiteral(VOCABRIX_VERSION));
    } else if (parser.positionalArguments().size() > 1) {
        line.output = QStringLiteral("Only one FILE can be opened.\n") + helpText();
        line.exitCode = 2;
    } else if (!parser.positionalArguments().isEmpty()) {
        line.file = parser.positionalArguments().first();
    }
    return line;
}

}

int main(int argc, char *argv[])
{
    const CommandLine commandLine = readCommandLine(argc, argv);
    if (commandLine.output) {
        std::fputs(commandLine.output->toLocal8Bit().constData(), commandLine.exitCode == 0 ? stdout : stderr);
        return commandLine.exitCode;
    }

    // The file named on the command line is read while the windows are built.
    std::optional<DatabaseReadAhead> startupFile;
    if (!commandLine.file.isEmpty())
        startupFile.emplace(commandLine.file);
    FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vocabrix"));
    QApplication::setApplicationVersion(QStringLiteral(VOCABRIX_VERSION));
    DesktopIdentity::apply();

    // The windows are built from here on, and lay out text as they are.
    fontConfig.wait();
    MessageBoxDialogs dialogs;
    SystemClock clock;
    // Seeded from the clock now and again whenever a quiz starts.
    SystemRandom random;
    const StudySettings study = SettingsFile::readStudySettings(AppFolders::settingsFilePath());
    Program program({.dialogs = dialogs,
                     .clock = clock,
                     .random = random,
                     .helpFilePath = AppFolders::helpFilePath(),
                     .settingsFilePath = AppFolders::settingsFilePath(),
                     .startFolder = QDir::currentPath(),
                     .studyHistoryFolder = study.historyFolder.isEmpty() ? AppFolders::defaultStudyHistoryFolder()
                                                                         : study.historyFolder,
                     .studyDevice = DeviceId::loadOrCreate(AppFolders::settingsFolder()),
                     .desiredRetention = study.desiredRetention,
                     .newTermsPerDay = study.newTermsPerDay});
    dialogs.setParentWindow(&program.window());
    program.window().show();
    // Opened once the window is up, so the wait text and any message show over it.
    if (startupFile)
        program.fileCommands().openReadAhead(*startupFile);
    return app.exec();
}
