#pragma once

#include "core/database/databasefile.h"
#include "core/exchange/exchange.h"
#include "core/files/recentfiles.h"
#include "core/platform/dialogs.h"
#include "core/platform/safewrite.h"

#include <QObject>
#include <QString>

#include <functional>

class DatabaseEvents;
class DatabaseReadAhead;
class FileBrowserDialog;
class ReviewPresenter;
class TermDatabase;
class Session;

// The commands that open, save and replace the database: loading and writing the file with
// their boxes and caption, the question about unsaved changes, the File menu's load, save,
// recent-file and exit items, and the recent-files list kept in the settings file.
class FileCommands : public QObject
{
    Q_OBJECT

public:
    // The file browser, which the program builds when it is first needed.
    using BrowserAccess = std::function<FileBrowserDialog &()>;

    // Shows the database through `review`. Whoever builds the browser connects its openChosen
    // and saveChosen to ReadDatabase and WriteDatabase.
    FileCommands(TermDatabase &database, DatabaseEvents &events, Session &session, ReviewPresenter &review,
                 BrowserAccess browser, Dialogs &dialogs, QString settingsPath, QObject *parent = nullptr);

    // Reads the recent-files list into the File menu.
    void startUp();

    // False when the file could not be read; the open database is then unchanged.
    bool ReadDatabase(const QString &path);
    // Writes the database to `path`. Over the file whose read stopped at the term limit it asks
    // first, saying how many terms would be lost, and offers "Save As..." instead.
    void WriteDatabase(const QString &path);
    // The file browser's save: `path` was chosen there, so over such a file it asks only
    // whether to overwrite; the database's saved state says whether it was written.
    void writeChosenFile(const QString &path);
    // Asks about unsaved changes and saves on Yes. The answer given, or No when there was
    // nothing to ask about.
    MessageAnswer SavePrompt(const QString &title);

    void LoadDatabase();
    // A database named outside the file browser (on the command line, dropped on the window),
    // opened as if chosen there: the save question first, then the read and the review. False
    // when the question was cancelled or the file could not be read.
    bool openNamedFile(const QString &path);
    // The same for a file whose read began before the windows were built.
    bool openReadAhead(DatabaseReadAhead &readAhead);
    // "&Create New Database": after the save question the open database is emptied and
    // newDatabaseCreated() hands it to the editor.
    void CreateNewDatabase();
    void SaveDatabase();
    void SaveDatabaseAs();
    // "&Import...": the save question, then the file browser in import mode.
    void ImportFile();
    // "Ex&port...": the file browser in export mode, named after the database.
    void ExportFile();
    // The terms of another program's file replace the open database, untitled and unsaved;
    // false, with the reason shown, when nothing was imported and the open one stays.
    bool ImportTerms(const QString &path, Exchange::Format format);
    // Writes the open database for another program; the database keeps its file and state.
    void ExportTerms(const QString &path, Exchange::Format format);
    void OpenRecentFile(int position);
    void Exit();
    // What "E&xit" and the close box do before the program ends: the save question, then the
    // settings file with the recent files. False, and nothing written, keeps the program running.
    bool confirmClose();

    const RecentFiles &recentFiles() const { return m_recentFiles; }

    // The file browser in save mode, its name box set to DatabaseFileName when `withFileName`;
    // it writes the database when the user saves there.
    void showSaveBrowser(bool withFileName);

signals:
    // "&Create New Database" emptied the open database: the editor takes it from here.
    void newDatabaseCreated();
    // The captions of the File menu's four recent-file items, most recent first.
    void recentFilesChanged(const QStringList &captions);
    // "E&xit" has asked its questions and written the recent files: the program ends.
    void exitConfirmed();
    // The terms of an import that brought a review history (an Anki package) were saved for the
    // first time, so the database has the name the history knows it by now.
    void importedReviewsSaved(const QList<ImportedReview> &reviews);

private:
    using Read = std::function<DatabaseFile::LoadOutcome()>;
    bool openFile(const QString &fullName, const Read &read, bool showWaitText);
    bool readDatabaseWith(const QString &path, const Read &read, bool showWaitText);
    // The write itself, with its failure boxes, the caption and the recent files.
    void writeFile(const QString &path);
    void UpdateRecentFiles();
    // What an import changed or left out, when it did.
    // `leftOut`: lines the report counted but did not keep.
    void showReport(const QStringList &report, const QString &title, qsizetype leftOut = 0);
    static QString reportText(const QStringList &report, qsizetype leftOut = 0);
    // The box of a write that failed, with what the failure's cause was.
    void showWriteFailure(const QString &path, const SafeWrite::Result &written, const QString &title);
    // Whether a save question answered Yes or No lets an ending of the program go ahead.
    bool exitMayGoOn(MessageAnswer answer) const;

    TermDatabase &m_database;
    DatabaseEvents &m_events;
    Session &m_session;
    ReviewPresenter &m_review;
    BrowserAccess m_browser;
    Dialogs &m_dialogs;
    QString m_settingsPath;
    RecentFiles m_recentFiles;
    // The review history of the last import, kept until the imported terms are first saved.
    QList<ImportedReview> m_importedReviews;
};
