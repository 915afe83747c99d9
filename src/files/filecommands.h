#pragma once

#include "files/recentfiles.h"
#include "platform/dialogs.h"

#include <QObject>
#include <QString>

#include <functional>

class FileBrowserDialog;
class ReviewWindow;
class TermDatabase;

// The commands that open, save and replace the database: loading and writing the file with
// their boxes and caption, the question about unsaved changes, the File menu's load, save,
// recent-file and exit items, and the recent-files list kept in the settings file.
class FileCommands : public QObject
{
    Q_OBJECT

public:
    FileCommands(TermDatabase &database, ReviewWindow &window, FileBrowserDialog &browser,
                 Dialogs &dialogs, QString settingsPath, QObject *parent = nullptr);

    // Reads the recent-files list and connects the File menu.
    void startUp();

    // False when the file could not be read; the open database is then unchanged.
    bool ReadDatabase(const QString &path);
    void WriteDatabase(const QString &path);
    // Asks about unsaved changes and saves on Yes. The answer given, or No when there was
    // nothing to ask about.
    MessageAnswer SavePrompt(const QString &title);

    void LoadDatabase();
    // "&Create New Database": after the save question the open database is emptied and handed
    // to the editor set with setNewDatabaseEditor.
    void CreateNewDatabase();
    void setNewDatabaseEditor(std::function<void()> editNewDatabase)
    {
        m_editNewDatabase = std::move(editNewDatabase);
    }
    void SaveDatabase();
    void SaveDatabaseAs();
    void OpenRecentFile(int position);
    void Exit();
    // The close box: asks as "E&xit" does; false keeps the program running.
    bool confirmClose();

    const RecentFiles &recentFiles() const { return m_recentFiles; }

    // The file browser in save mode, its name box set to DatabaseFileName when `withFileName`;
    // it writes the database when the user saves there.
    void showSaveBrowser(bool withFileName);

private:
    void UpdateRecentFiles();
    void showCaption();
    // Whether a save question answered Yes or No lets an ending of the program go ahead.
    bool exitMayGoOn(MessageAnswer answer) const;

    TermDatabase &m_database;
    ReviewWindow &m_window;
    FileBrowserDialog &m_browser;
    Dialogs &m_dialogs;
    QString m_settingsPath;
    RecentFiles m_recentFiles;
    std::function<void()> m_editNewDatabase;
};
