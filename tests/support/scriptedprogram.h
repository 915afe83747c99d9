#pragma once

#include "scriptedclock.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"

#include "app/program.h"

#include <QString>

class EditorWindow;
class FileBrowserDialog;
class HelpEngine;

// The whole program as main() builds it, over scripted boxes, clock and random numbers: its
// settings file in `folder` (vocabrx.ini), the file browser starting there, help going to
// `help` when given, otherwise to the program's own help window over `helpFile`; a study
// history kept in `studyHistoryFolder` when one is named.
struct ScriptedProgram
{
    explicit ScriptedProgram(const QString &folder, HelpEngine *help = nullptr, const QString &helpFile = {},
                             const QString &studyHistoryFolder = {})
        : program({.dialogs = dialogs,
                   .clock = clock,
                   .random = random,
                   .helpFilePath = helpFile,
                   .helpEngine = help,
                   .settingsFilePath = folder + QStringLiteral("/vocabrx.ini"),
                   .startFolder = folder,
                   .studyHistoryFolder = studyHistoryFolder,
                   .studyDevice = QStringLiteral("0000000000000001")})
    {
    }

    // Built on first use, as in the program.
    EditorWindow &editor() { return program.editor(); }
    FileBrowserDialog &browser() { return program.fileBrowser(); }

    ScriptedDialogs dialogs;
    ScriptedClock clock;
    ScriptedRandom random;
    Program program;
    TermDatabase &database = program.database();
    DatabaseEvents &events = program.databaseEvents();
    Session &session = program.session();
    FactBuffer &buffer = program.factBuffer();
    ReviewPresenter &review = program.review();
    ReviewWindow &window = program.window();
    FileCommands &commands = program.fileCommands();
};
