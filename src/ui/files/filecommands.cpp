/*
 * Carries out the commands that open, save, import, export and close the term database. Commands
 * that would discard the open terms ask through SavePrompt first and stop on Cancel. Reads of
 * database files meet in readDatabaseWith and writes of them in writeFile. Writes return nothing:
 * their outcome is the database's saved state, which the save browser and exitMayGoOn look at.
 * Review history from an import waits in m_importedReviews until the first successful save, and is
 * dropped when another database takes its place.
 */
#include "ui/files/filecommands.h"

#include "core/database/databaseevents.h"
#include "core/database/databasefile.h"
#include "core/database/databasemessages.h"
#include "core/database/databasereadahead.h"
#include "core/database/filenamefrompath.h"
#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "ui/files/filebrowserdialog.h"
#include "ui/files/filecommandmessages.h"
#include "core/files/settingsfile.h"
#include "core/platform/filemessages.h"
#include "ui/platform/busycursor.h"
#include "core/platform/safewrite.h"
#include "core/review/reviewpresenter.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <utility>

// Five of the arguments are kept as references, so those objects must outlive this one. `browser`
// is only stored here and called at each use, which lets the dialog be built late.
FileCommands::FileCommands(TermDatabase &database, DatabaseEvents &events, Session &session, ReviewPresenter &review,
                           BrowserAccess browser, Dialogs &dialogs, QString settingsPath, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_events(events)
    , m_session(session)
    , m_review(review)
    , m_browser(std::move(browser))
    , m_dialogs(dialogs)
    , m_settingsPath(std::move(settingsPath))
{
}

void FileCommands::startUp()
{
    const SettingsFile::Contents settings = SettingsFile::readContents(m_settingsPath);
    // Replaces the whole list, so startUp has to run before any command records a file, or that
    // entry would be lost. UpdateRecentFiles below then sends the captions to the menu.
    m_recentFiles = settings.recentFiles;
    m_session.ForgivingAnswers = settings.forgivingAnswers;
    UpdateRecentFiles();
}

bool FileCommands::ReadDatabase(const QString &path)
{
    // The lambda may hold `path` by reference because readDatabaseWith runs it before returning.
    return readDatabaseWith(path, [&path] { return DatabaseFile::load(path); }, true);
}

// `read` delivers the outcome, either by loading now or by handing over a read begun earlier.
// `path` is not opened here; it serves for the messages and as the database's new name.
bool FileCommands::readDatabaseWith(const QString &path, const Read &read, bool showWaitText)
{
    m_review.HideQuizControls();
    m_review.clearPrintedText();
    // A read that is over needs neither the hourglass nor the wait text (the first hourglass
    // of a run loads the pointer theme, a few milliseconds of start-up).
    std::optional<BusyCursor> busy;
    if (showWaitText) {
        busy.emplace();
        m_review.printLines({QString(), QStringLiteral("  Loading Data File..."), QStringLiteral("  "),
                             QStringLiteral("  Please Wait.")});
        m_review.paintNow();
        // Paints the wait text; user input waits until the read is over.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    // The file is read into a database of its own, so a failed read leaves the open one whole.
    DatabaseFile::LoadOutcome outcome = read();
    if (!outcome.ok) {
        m_review.clearPrintedText();
        m_dialogs.notice(FileMessages::withCause(DatabaseMessages::loadFailed(path), outcome.problem, outcome.systemText),
                         DatabaseMessages::LoadFailedTitle, MessageIcon::Exclamation);
        return false;
    }
    m_database.adoptContent(std::move(outcome.database));
    // This history belongs to the terms just replaced. Left in place, the next save would announce
    // it for the wrong database.
    m_importedReviews.clear();
    m_database.DatabasePath = path;
    m_database.DatabaseFileName = FileNameFromPath(path);
    // Remembers which file holds more terms than were read, so that a later save over that same
    // file can be met with a question. writeFile forgets it once the file has been written over.
    if (outcome.termsLeftUnread > 0) {
        m_database.UnreadTermsPath = path;
        m_database.UnreadTermCount = outcome.termsLeftUnread;
    }
    if (outcome.limitReached) {
        m_dialogs.notice(DatabaseMessages::limitReached(m_database.TermCount),
                         DatabaseMessages::LimitReachedTitle, MessageIcon::Information);
    }
    // A file without terms leaves the program as loaded as it was.
    if (m_database.TermCount > 0) {
        m_events.setLoaded(true);
        m_events.setSaved(true);
        UpdateRecentFiles();
    }
    // Comes after the content, path and flags are set, so a listener that looks at the database
    // finds the new one complete.
    m_events.announceReplaced();
    m_review.clearPrintedText();
    return true;
}

void FileCommands::WriteDatabase(const QString &path)
{
    // The file holds terms the read left out: it is written over only when the user says so.
    if (const int lost = DatabaseFile::termsLostByWriting(m_database, path); lost > 0) {
        switch (m_dialogs.message(DatabaseMessages::wouldLoseTerms(path, lost, m_database.TermCount),
                                  DatabaseMessages::WouldLoseTermsTitle, MessageIcon::Exclamation,
                                  MessageButtons::SaveAsOverwriteCancel, MessageAnswer::SaveAs)) {
        case MessageAnswer::Overwrite:
            break;
        case MessageAnswer::SaveAs:
            // The browser does its own save through saveChosen, so this call must return without
            // going on to writeFile, which would overwrite the very file the user wanted to keep.
            showSaveBrowser(true);
            return;
        // Cancel writes nothing and leaves the saved state as it was, so unsaved changes still
        // count as unsaved.
        default:
            return;
        }
    }
    writeFile(path);
}

void FileCommands::writeChosenFile(const QString &path)
{
    if (const int lost = DatabaseFile::termsLostByWriting(m_database, path); lost > 0) {
        const MessageAnswer answer =
            m_dialogs.message(DatabaseMessages::wouldLoseTermsOverwrite(path, lost, m_database.TermCount),
                              DatabaseMessages::WouldLoseTermsTitle, MessageIcon::Exclamation,
                              MessageButtons::OkCancel, MessageAnswer::Cancel);
        if (answer != MessageAnswer::Ok) {
            // The browser reads the saved state as soon as its signal returns. A database without
            // changes would still count as saved here, and the dialog would close as if the new
            // file had been written.
            m_events.setSaved(false);
            return;
        }
    }
    writeFile(path);
}

void FileCommands::writeFile(const QString &path)
{
    // Cleared before the write, so the early return on failure leaves the database unsaved; only
    // the success path below sets it again.
    m_events.setSaved(false);
    // Starts as the present encoding, and the write reports through the pointer which one it used.
    // The database takes it over only after success, so a failed write does not change it.
    TextEncoding used = m_database.Encoding;
    SafeWrite::Result written;
    {
        BusyCursor busy;
        written = DatabaseFile::write(path, m_database, &used);
    }
    if (!written.ok()) {
        showWriteFailure(path, written, DatabaseMessages::SaveFailedTitle);
        return;
    }
    // What is on disk now decides how later saves encode.
    m_database.Encoding = used;
    // The file holds what was read now; the terms it held beyond them are gone.
    if (DatabaseFile::sameFile(path, m_database.UnreadTermsPath)) {
        m_database.UnreadTermsPath.clear();
        m_database.UnreadTermCount = 0;
    }
    m_events.setSaved(true);
    UpdateRecentFiles();
    // std::exchange empties the member before any listener runs, so the history is sent once, even
    // if a listener causes another save.
    if (!m_importedReviews.isEmpty())
        emit importedReviewsSaved(std::exchange(m_importedReviews, {}));
}

// No also stands for "nothing to ask", so callers need to test only for Cancel. Yes is the user's
// answer and not proof of a write: the save may have failed or been given up in the browser, which
// isSaved() tells.
MessageAnswer FileCommands::SavePrompt(const QString &title)
{
    if (m_database.TermCount <= 0 || m_database.isSaved())
        return MessageAnswer::No;
    const bool titled = !m_database.DatabaseFileName.isEmpty();
    // An untitled database gets only Yes and No buttons; one with a file name gets Cancel as well.
    const MessageAnswer answer =
        titled ? m_dialogs.message(DatabaseMessages::saveChangesTo(m_database.DatabasePath), title,
                                   MessageIcon::Exclamation, MessageButtons::YesNoCancel)
               : m_dialogs.message(DatabaseMessages::saveChanges(), title, MessageIcon::Exclamation,
                                   MessageButtons::YesNo);
    if (answer == MessageAnswer::Yes) {
        if (!m_database.DatabasePath.isEmpty())
            WriteDatabase(m_database.DatabasePath);
        else
            showSaveBrowser(true);
    }
    return answer;
}

void FileCommands::LoadDatabase()
{
    if (SavePrompt(QStringLiteral("Load New File...")) == MessageAnswer::Cancel)
        return;
    m_review.clearPrintedText();
    m_browser().showFor(FileBrowserDialog::Mode::Open);
    // The read itself comes through the browser's openChosen signal. When the dialog was
    // cancelled, the database still open is drilled again, since its printed text was cleared
    // above.
    if (m_database.isLoaded())
        m_review.DrillTerms();
}

bool FileCommands::openNamedFile(const QString &path)
{
    // The name is stored as the database's path and in the recent files, where a relative one
    // would change its meaning with the working directory. Started in /home/u, "terms.dtb" becomes
    // "/home/u/terms.dtb".
    const QString fullName = QFileInfo(path).absoluteFilePath();
    return openFile(fullName, [&fullName] { return DatabaseFile::load(fullName); }, true);
}

bool FileCommands::openReadAhead(DatabaseReadAhead &readAhead)
{
    // ready() is asked before the save question, so the wait text appears only if the read was
    // still running at that moment. take() is called after the question, and not at all when it is
    // cancelled.
    return openFile(readAhead.path(), [&readAhead] { return readAhead.take(); }, !readAhead.ready());
}

bool FileCommands::openFile(const QString &fullName, const Read &read, bool showWaitText)
{
    if (SavePrompt(QStringLiteral("Load New File...")) == MessageAnswer::Cancel)
        return false;
    m_review.clearPrintedText();
    // Set before the read, so it names the file last tried, even one that could not be read.
    m_session.LastFilePath = fullName;
    if (!readDatabaseWith(fullName, read, showWaitText))
        return false;
    if (m_database.isLoaded())
        m_review.DrillTerms();
    return true;
}

void FileCommands::CreateNewDatabase()
{
    if (SavePrompt(QStringLiteral("Create New Database...")) == MessageAnswer::Cancel)
        return;
    m_review.HideQuizControls();
    m_review.clearPrintedText();
    m_database.resetToNewDatabase();
    m_importedReviews.clear();
    m_events.announceReplaced();
    // Sent last, so the editor starts on a database that is already empty and has been announced.
    emit newDatabaseCreated();
}

void FileCommands::SaveDatabase()
{
    if (!m_database.DatabasePath.isEmpty())
        WriteDatabase(m_database.DatabasePath);
    else
        showSaveBrowser(false);
}

void FileCommands::SaveDatabaseAs()
{
    showSaveBrowser(true);
}

void FileCommands::ImportFile()
{
    if (SavePrompt(QStringLiteral("Import File...")) == MessageAnswer::Cancel)
        return;
    m_review.clearPrintedText();
    m_browser().showFor(FileBrowserDialog::Mode::Import);
    if (m_database.isLoaded())
        m_review.DrillTerms();
}

void FileCommands::ExportFile()
{
    // Drops only the last extension, as the export format brings its own: "french.verbs.dtb" gives
    // "french.verbs". An untitled database gives an empty name, and the name box is then left
    // alone.
    const QString baseName = QFileInfo(m_database.DatabaseFileName).completeBaseName();
    m_browser().showFor(FileBrowserDialog::Mode::Export,
                        baseName.isEmpty() ? std::nullopt : std::optional<QString>(baseName));
}

// The file is read into a database of its own, and both failure returns come before the open one
// is touched. The inner scope ends the hourglass before any box is shown.
bool FileCommands::ImportTerms(const QString &path, Exchange::Format format)
{
    ImportResult imported;
    {
        BusyCursor busy;
        imported = Exchange::importFile(path, format, {});
    }
    const QString errorTitle = QStringLiteral("Error Importing File...");
    if (imported.error) {
        m_dialogs.notice(*imported.error, errorTitle, MessageIcon::Exclamation);
        return false;
    }
    if (imported.database.TermCount <= 0) {
        showReport(imported.report, QStringLiteral("Import File..."), imported.reportLeftOut);
        m_dialogs.notice(QStringLiteral("No terms were found in '") + path + QStringLiteral("'."), errorTitle,
                         MessageIcon::Exclamation);
        return false;
    }
    m_review.HideQuizControls();
    m_review.clearPrintedText();
    m_database.adoptContent(std::move(imported.database));
    // Replaces whatever an earlier import left, and waits for writeFile, because the database has
    // no name yet.
    m_importedReviews = std::move(imported.reviews);
    // No file holds these terms yet: the next save asks for a name.
    m_database.DatabasePath.clear();
    m_database.DatabaseFileName.clear();
    m_events.setLoaded(true);
    m_events.setSaved(false);
    m_events.announceReplaced();
    showReport(imported.report, QStringLiteral("Import File..."), imported.reportLeftOut);
    return true;
}

void FileCommands::ExportTerms(const QString &path, Exchange::Format format)
{
    // Asked before the conversion, so a refused target costs no work and is not written to.
    if (const std::optional<QString> refused = Exchange::exportRefused(path, format)) {
        m_dialogs.notice(*refused, QStringLiteral("Error Exporting File..."), MessageIcon::Exclamation);
        return;
    }
    SafeWrite::Result written;
    ExportResult exported;
    {
        BusyCursor busy;
        exported = Exchange::exportDatabase(m_database, format);
        // The terms are converted in memory first. If that fails, a file already at `path` stays
        // untouched and `written` holds no result, which is why exported.error is tested before it
        // below.
        if (!exported.error)
            written = SafeWrite::writeFile(path, exported.bytes);
    }
    if (exported.error) {
        m_dialogs.notice(*exported.error, QStringLiteral("Error Exporting File..."), MessageIcon::Exclamation);
        return;
    }
    if (!written.ok()) {
        showWriteFailure(path, written, QStringLiteral("Error Exporting File..."));
        return;
    }
    // Said even when all went well: nothing else shows that the file was written, or where.
    QString text = FileCommandMessages::exported(m_database.TermCount, path);
    if (!exported.report.isEmpty())
        text += QStringLiteral("\n\n") + reportText(exported.report);
    m_dialogs.notice(text, QStringLiteral("Export Terms..."), MessageIcon::Information);
}

void FileCommands::showWriteFailure(const QString &path, const SafeWrite::Result &written, const QString &title)
{
    // Only a file that could not be created gets the message naming the path; other failures share
    // the general one. Saves and exports both come here.
    const QString message = written.status == SafeWrite::Status::CannotCreate ? DatabaseMessages::createFailed(path)
                                                                               : DatabaseMessages::writeFailed();
    m_dialogs.notice(FileMessages::withCause(message, written.problem, written.errorText), title,
                     MessageIcon::Exclamation);
}

QString FileCommands::reportText(const QStringList &report, qsizetype leftOut)
{
    // A long report would make a box taller than the screen.
    constexpr qsizetype ShownLines = 20;
    // first() must not be asked for more lines than the list has, hence the smaller of the two
    // counts.
    QStringList lines = report.first(std::min(ShownLines, report.size()));
    // `leftOut` lines were counted but not kept, so they join the total: 50 lines kept and 30 left
    // out show 20 lines and "... and 60 more".
    if (report.size() + leftOut > ShownLines)
        lines.append(QStringLiteral("... and %1 more").arg(report.size() + leftOut - ShownLines));
    return QStringLiteral("Changed or left out:\n\n") + lines.join(QLatin1Char('\n'));
}

void FileCommands::showReport(const QStringList &report, const QString &title, qsizetype leftOut)
{
    if (report.isEmpty())
        return;
    m_dialogs.notice(reportText(report, leftOut), title, MessageIcon::Information);
}

void FileCommands::OpenRecentFile(int position)
{
    // The file the user picked, even when saving from the question below moves it down the list.
    const RecentFileRecord chosen = m_recentFiles.entry(position);
    if (SavePrompt(QStringLiteral("Open File...")) == MessageAnswer::Cancel)
        return;
    if (chosen.Path.isEmpty()) {
        m_dialogs.notice(QStringLiteral("Null File"), QString(), MessageIcon::None);
        return;
    }
    if (QFileInfo::exists(chosen.Path)) {
        m_review.clearPrintedText();
        // A failed read leaves the open database as it was, unsaved changes included.
        if (ReadDatabase(chosen.Path))
            m_events.setSaved(true);
        // Also runs after a failed read, to bring the database that stayed open back on the
        // screen.
        if (m_database.isLoaded())
            m_review.DrillTerms();
    } else {
        m_dialogs.notice(QStringLiteral("Cannot Find File:\n") + chosen.Path, QStringLiteral("Error..."),
                         MessageIcon::Exclamation);
        for (int p = 0; p < RecentFiles::EntryCount; ++p) {
            if (m_recentFiles.entry(p).FileName == chosen.FileName)
                m_recentFiles.clearEntry(p);
        }
    }
    // Runs on both branches, so the menu also loses the entries cleared above.
    UpdateRecentFiles();
}

void FileCommands::Exit()
{
    if (confirmClose())
        emit exitConfirmed();
}

bool FileCommands::confirmClose()
{
    if (!exitMayGoOn(SavePrompt(QStringLiteral("Exit Program..."))))
        return false;
    // A failed write of the settings is only reported; it does not keep the program from ending.
    if (!SettingsFile::write(m_settingsPath, {m_recentFiles, m_session.ForgivingAnswers}))
        m_dialogs.notice(SettingsFile::WriteFailedText, SettingsFile::WriteFailedTitle, MessageIcon::Exclamation);
    return true;
}

bool FileCommands::exitMayGoOn(MessageAnswer answer) const
{
    if (answer == MessageAnswer::Cancel)
        return false;
    // Yes lets the program end only if the save really happened. After a failed write or a
    // dismissed browser the database is still unsaved, and the program stays open. No goes ahead
    // regardless.
    return answer != MessageAnswer::Yes || m_database.isSaved();
}

void FileCommands::UpdateRecentFiles()
{
    m_recentFiles.UpdateRecentFiles(m_database.DatabaseFileName, m_database.DatabasePath);
    emit recentFilesChanged(m_recentFiles.menuCaptions());
}

void FileCommands::showSaveBrowser(bool withFileName)
{
    m_browser().showFor(FileBrowserDialog::Mode::SaveAs,
                      withFileName ? std::optional<QString>(m_database.DatabaseFileName) : std::nullopt);
}
