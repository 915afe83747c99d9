#pragma once

#include "core/database/databaseevents.h"
#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "core/editor/factbuffer.h"
#include "core/memory/studymemory.h"
#include "core/memory/studysettings.h"
#include "ui/files/filecommands.h"
#include "ui/platform/contexthelp.h"
#include "ui/platform/framekeeper.h"
#include "core/platform/helpengine.h"
#include "core/review/classlistmodel.h"
#include "core/review/reviewpresenter.h"
#include "ui/quiz/quizcontroller.h"
#include "ui/review/findcommands.h"
#include "ui/review/reviewwindow.h"

#include <QObject>
#include <QString>

#include <memory>

class Clock;
class Dialogs;
class StudyHistoryDialog;
class DueReviewCommands;
class StatisticsCommand;
class EditorWindow;
class FileBrowserDialog;
class HelpWindow;
class Random;
class StudyFileDialog;
class TestFileRun;

// The whole program, built and wired in the order of its members, which own what they hold:
// the database with its events and the session, the fact buffer, the class lists and the review over them, the
// review window, and the commands and windows that answer its menus. The windows that start hidden are built the first time they
// are needed, through one accessor each, and kept from then on, so they keep the user's
// choices: the file browser, the study file dialog, the help window and the editor here, the
// quiz, find and class combination dialogs in the parts that use them. Only the main window
// is built before it is shown. The platform (boxes, clock, random numbers, where files are)
// comes from outside, so tests build the same program over scripted pieces.
class Program : public QObject, private HelpEngine
{
    Q_OBJECT

public:
    struct Platform
    {
        Dialogs &dialogs;
        Clock &clock;
        Random &random;
        // The file the help window reads.
        QString helpFilePath;
        // When set, answers every help request in place of the help window.
        HelpEngine *helpEngine = nullptr;
        // The recent-files list.
        QString settingsFilePath;
        // The file browser's first folder.
        QString startFolder;
        // The study history and this device's id in it; without a folder, no history is kept.
        QString studyHistoryFolder = {};
        QString studyDevice = {};
        double desiredRetention = FsrsScheduler::DefaultDesiredRetention;
        int newTermsPerDay = StudySettings::DefaultNewTermsPerDay;
    };

    // The program as it starts: no database, the welcome text, the recent files read; the
    // window not shown yet.
    explicit Program(const Platform &platform);
    ~Program() override;

    TermDatabase &database() { return m_database; }
    DatabaseEvents &databaseEvents() { return m_databaseEvents; }
    Session &session() { return m_session; }
    FactBuffer &factBuffer() { return m_factBuffer; }
    ClassListModel &classLists() { return m_classLists; }
    ReviewPresenter &review() { return m_review; }
    ReviewWindow &window() { return m_window; }
    FileBrowserDialog &fileBrowser();
    FileCommands &fileCommands() { return m_fileCommands; }
    QuizController &quizzes() { return m_quizzes; }
    FindCommands &find() { return m_find; }
    StudyFileDialog &studyFileDialog();
    TestFileRun &testFile();
    // The program's own help window, which answers help when no help engine was passed in;
    // built at the first request.
    HelpWindow &helpWindow();
    EditorWindow &editor();
    // The learner's study history, read off the main thread from the start; null when the
    // program keeps none.
    StudyMemory *studyMemory() { return m_studyMemory.get(); }
    // "Review &Due Terms"; null when the program keeps no history.
    DueReviewCommands *dueReview() { return m_dueReview.get(); }
    // "&Statistics..."; null when the program keeps no history.
    StatisticsCommand *statistics() { return m_statistics.get(); }
    // "Study &History...": the history's folder, retention and new terms a day, written to the
    // settings file.
    void chooseStudySettings();

private:
    // Help requests open the help window, built at the first.
    void showContext(int contextNumber) override;
    void showIndex() override;
    void quit() override;
    HelpEngine &helpEngine();
    void showDueCount();
    // The menu commands to the parts that answer them.
    void connectMenuBar();

    Dialogs &m_dialogs;
    Clock &m_clock;
    Random &m_random;
    HelpEngine *m_externalHelp = nullptr;
    QString m_helpFilePath;
    QString m_startFolder;
    QString m_settingsFilePath;

    TermDatabase m_database;
    // Tells what happens to the database; the review and the other screens listen.
    DatabaseEvents m_databaseEvents{m_database};
    Session m_session;
    std::unique_ptr<StudyMemory> m_studyMemory;
    // Outlives the editor and every database.
    FactBuffer m_factBuffer;
    ClassListModel m_classLists;
    ReviewPresenter m_review;
    ReviewWindow m_window;
    std::unique_ptr<FileBrowserDialog> m_fileBrowser;
    FileCommands m_fileCommands;
    QuizController m_quizzes;
    std::unique_ptr<DueReviewCommands> m_dueReview;
    std::unique_ptr<StatisticsCommand> m_statistics;
    // "&Find..." and "Find &Next"; its dialog is the one window that does not block the others.
    FindCommands m_find;
    std::unique_ptr<StudyFileDialog> m_studyFile;
    std::unique_ptr<TestFileRun> m_testFile;
    std::unique_ptr<HelpWindow> m_help;
    // F1 in every window that has a topic of its own.
    ContextHelp m_contextHelp;
    // Every window opens with its title bar on the screen.
    FrameKeeper m_frameKeeper;
    std::unique_ptr<EditorWindow> m_editor;
    std::unique_ptr<StudyHistoryDialog> m_studyHistoryDialog;
};
