/*
 * Drives the program's import and export commands, mostly through the menu actions, with the
 * dialogs answered by a script. Each test queues its browser run and message answers first and
 * then triggers the action, because the dialogs open while the action is still running. After that
 * it compares what the browser showed, the message boxes, the database and the window title.
 * Expected bytes and report lines come from calling the exchange library directly, so the tests
 * hold the commands to the library's result and not to a copy of it. A fresh folder and program
 * are made for each test and each data row.
 */
#include "core/database/termdatabase.h"
#include "core/exchange/exchange.h"
#include "ui/files/filebrowserdialog.h"
#include "ui/files/filecommands.h"
#include "ui/platform/contexthelp.h"
#include "ui/review/reviewwindow.h"
#include "support/controls.h"
#include "support/scriptedprogram.h"
#include "support/testends.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A title line, then two terms at the left margin with tabbed lines under them and an empty line
// between them. Line ends are CR LF.
const QByteArray SpanishBytes = "Spanish verbs\r\nhablar\r\n\tVerbs\r\n\tto speak\r\n\r\nser\r\n\tVerbs\r\n\tto be\r\n";
// The leading quote of the second term is changed, and reported.
const QByteArray WordsCsv = "casa,house,home\n'perro,dog\n";

// Keeps the order of the list, so a comparison checks positions as well as wording; the tests
// below choose types by index.
QStringList typeList(const QDialog &dialog)
{
    const auto *types = dialog.findChild<QComboBox *>(u"Combo1"_s);
    QStringList items;
    for (int i = 0; i < types->count(); ++i)
        items.append(types->itemText(i));
    return items;
}

// What the browser showed when it was run.
struct BrowserSeen
{
    QString title;
    QString button;
    // Taken before the handler picks or types, so it is the pattern or name the browser itself
    // proposed.
    QString nameText;
    QStringList types;
    int helpContext = 0;
};

// A browser run that records what it shows, chooses type `typeIndex` when given, types `name`
// and presses the action button (Cancel when `name` is empty).
ScriptedDialogs::ModalHandler browse(BrowserSeen &seen, const QString &name, int typeIndex = -1)
{
    // The handler runs later, when the browser opens, so it holds the name and index as copies. It
    // refers to the caller's record, which must still exist at that time.
    return [&seen, name, typeIndex](QDialog &dialog) {
        auto *nameBox = dialog.findChild<QLineEdit *>(u"Text1"_s);
        seen = {dialog.windowTitle(), dialog.findChild<QPushButton *>(u"Command1"_s)->text(), nameBox->text(),
                typeList(dialog), ContextHelp::contextNumber(&dialog)};
        if (typeIndex >= 0) {
            auto *types = dialog.findChild<QComboBox *>(u"Combo1"_s);
            // A change made by code does not send activated, which Qt keeps for a choice by the
            // user. It is sent by hand so that the browser reacts as it would to a click.
            types->setCurrentIndex(typeIndex);
            emit types->activated(typeIndex);
        }
        if (name.isEmpty()) {
            dialog.findChild<QPushButton *>(u"Command2"_s)->click();
        } else {
            // Typed after the type is picked, so that whatever the pick puts into the box cannot
            // replace the name.
            nameBox->setText(name);
            dialog.findChild<QPushButton *>(u"Command1"_s)->click();
        }
        return dialog.result();
    };
}

// A file that cannot be opened reads as empty, so an export that was never written shows up as a
// failed comparison of bytes.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The export rows below use positions in this list: 0 is CSV and 1 is TSV.
const QStringList ExportTypes = {u"CSV Files (*.csv)"_s, u"TSV Files (*.tsv)"_s, u"Anki Notes (*.txt)"_s,
                                 u"KVTML Files (*.kvtml)"_s, u"Anki Decks (*.apkg)"_s, u"All Files (*.*)"_s};
// The import starts on every format it reads, so no file of one is hidden; it reads a whole
// Anki collection too, which the export does not write.
const QStringList ImportTypes = {u"All Supported Files"_s,
                                 u"CSV Files (*.csv)"_s,
                                 u"TSV Files (*.tsv)"_s,
                                 u"Anki Notes (*.txt)"_s,
                                 u"KVTML Files (*.kvtml)"_s,
                                 u"Anki Decks (*.apkg)"_s,
                                 u"Anki Collections (*.colpkg)"_s,
                                 u"All Files (*.*)"_s};
// Position of the last entry of ImportTypes, counted from 0. It has to move along when a type is
// added before it.
constexpr int ImportAllFiles = 7;

}

class tst_ImportExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void importReplacesTheDatabaseUntitledAndUnsaved();
    void longReportCountsEveryLineLeftOut();
    void cancelledSaveQuestionImportsNothing();
    // The slot ending in _data fills the rows for the slot of the same name without the ending; Qt
    // Test then runs that one once for each row.
    void failedImportKeepsTheOpenDatabase_data();
    void failedImportKeepsTheOpenDatabase();
    void exportWritesWhatTheExchangeGives_data();
    void exportWritesWhatTheExchangeGives();
    void exportSaysWhatItChanged();
    void databaseTypeListComesBackAfterAnImport();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void writeFile(const QString &name, const QByteArray &bytes) const;
    void loadSpanish();

    // Declared before the program, so it is destroyed after it even when cleanup has not reset the
    // two.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedProgram> m_program;
};

void tst_ImportExport::initTestCase()
{
    // Points the standard locations at test folders, so that a run stays away from the user's own
    // settings.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_ImportExport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Both files are written before the program is made for the folder, so they are there from its
    // start.
    writeFile(u"spanish.dtb"_s, SpanishBytes);
    writeFile(u"words.csv"_s, WordsCsv);
    m_program = std::make_unique<ScriptedProgram>(m_dir->path());
}

void tst_ImportExport::cleanup()
{
    // The program is null if init stopped at its folder check, so there may be no script to look
    // at.
    if (m_program)
        verifyScriptPlayed(m_program->dialogs);
    // The program goes before the folder it was given. Windows are checked last, because the main
    // window goes with the program and whatever is still open then was left behind.
    m_program.reset();
    m_dir.reset();
    verifyNoWindowLeftOpen();
}

void tst_ImportExport::writeFile(const QString &name, const QByteArray &bytes) const
{
    // Opening replaces an older file of that name, and leaving the function flushes and closes it.
    // A failed check returns from this helper alone, so the test goes on with the failure
    // recorded.
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Loads through the menu and the browser as a user would. That run counts as one shown modal, but
// it brings up no message box, so the tests can count boxes from zero afterwards.
void tst_ImportExport::loadSpanish()
{
    BrowserSeen seen;
    m_program->dialogs.onModal(u"frm_FileBrowser"_s, browse(seen, u"spanish.dtb"_s));
    control<QAction>(m_program->window, "mnu_FileLoad")->trigger();
    QCOMPARE(m_program->database.TermCount, 2);
}

void tst_ImportExport::importReplacesTheDatabaseUntitledAndUnsaved()
{
    ScriptedProgram &p = *m_program;
    // A label counts as visible only while its window is shown, and one is checked for that below.
    p.window.show();
    loadSpanish();
    BrowserSeen seen;
    p.dialogs.onModal(u"frm_FileBrowser"_s, browse(seen, u"words.csv"_s));
    p.dialogs.answer(MessageAnswer::Ok); // the report
    control<QAction>(p.window, "mnu_FileImport")->trigger();

    QCOMPARE(seen.title, u"Import Terms..."_s);
    QCOMPARE(seen.button, u"Import"_s);
    QCOMPARE(seen.types, ImportTypes);
    QCOMPARE(seen.nameText, u"*.csv;*.tsv;*.txt;*.kvtml;*.apkg;*.colpkg"_s);
    QCOMPARE(seen.helpContext, FileBrowserDialog::ExchangeHelpContext);

    // The list loaded before had two terms as well, so the count alone proves nothing; the first
    // term, at index 1, shows that the list was replaced. The class matches the base name of
    // words.csv.
    QCOMPARE(p.database.TermCount, 2);
    QCOMPARE(p.database.TermTable[1].Term, u"casa"_s);
    QCOMPARE(p.database.TermTable[1].Class, u"words"_s);
    // The path of the list that was open must not stay behind: the imported terms belong to no
    // file yet, and so they count as loaded but not saved.
    QVERIFY(p.database.DatabasePath.isEmpty());
    QVERIFY(p.database.DatabaseFileName.isEmpty());
    QVERIFY(p.database.isLoaded());
    QVERIFY(!p.database.isSaved());
    QCOMPARE(p.window.windowTitle(), u"Vocabrix:  Untitled -- 2 facts"_s);
    // The review starts at the first imported term.
    QVERIFY(control<QLabel>(p.window, "Label1")->isVisible());
    QCOMPARE(control<QLabel>(p.window, "Label1")->text(), u"1.  casa"_s);
    QVERIFY(control<QAction>(p.window, "mnu_FileExport")->isEnabled());

    const ImportResult expected = Exchange::importFile(path(u"words.csv"_s), Exchange::Format::Csv, {});
    // With an empty report the loop below would pass without checking anything.
    QVERIFY(!expected.report.isEmpty());
    QCOMPARE(p.dialogs.boxes().size(), 1);
    const ScriptedDialogs::Box report = p.dialogs.boxes().first();
    QCOMPARE(report.icon, MessageIcon::Information);
    for (const QString &line : expected.report)
        QVERIFY2(report.text.contains(line), qPrintable(report.text));
}

// The report keeps its first lines about rows; the box says how many more there were in all.
void tst_ImportExport::longReportCountsEveryLineLeftOut()
{
    ScriptedProgram &p = *m_program;
    // 1500 rows without a term, then one good row so that the import still succeeds.
    writeFile(u"long.csv"_s, QByteArray(",x\r\n").repeated(1500) + "t,f\r\n");
    p.dialogs.answer(MessageAnswer::Ok);
    QVERIFY(p.commands.ImportTerms(path(u"long.csv"_s), Exchange::Format::Csv));

    QCOMPARE(p.dialogs.boxes().size(), 1);
    // Two lines come before the rows, so rows 1 to 20 stand at 2 to 21. The closing line at 22
    // counts the other 1500 - 20 = 1480, which makes 23 lines.
    const QStringList lines = p.dialogs.boxes().first().text.split(u'\n');
    QCOMPARE(lines.value(2), u"Row 1: no term; skipped."_s);
    QCOMPARE(lines.value(21), u"Row 20: no term; skipped."_s);
    QCOMPARE(lines.value(22), u"... and 1480 more"_s);
    QCOMPARE(lines.size(), 23);
}

void tst_ImportExport::cancelledSaveQuestionImportsNothing()
{
    ScriptedProgram &p = *m_program;
    loadSpanish();
    // Makes the loaded list count as changed, which brings up the question before the import.
    p.events.setSaved(false);
    p.dialogs.answer(MessageAnswer::Cancel);
    control<QAction>(p.window, "mnu_FileImport")->trigger();

    QCOMPARE(p.dialogs.boxes().size(), 1);
    QCOMPARE(p.dialogs.boxes().first().title, u"Import File..."_s);
    QCOMPARE(p.dialogs.boxes().first().buttons, MessageButtons::YesNoCancel);
    QCOMPARE(p.dialogs.modalsShown().size(), 1); // only the load's browser
    QCOMPARE(p.database.TermTable[1].Term, u"hablar"_s);
    QCOMPARE(p.database.DatabasePath, path(u"spanish.dtb"_s));
    QVERIFY(!p.database.isSaved());
}

void tst_ImportExport::failedImportKeepsTheOpenDatabase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    // Empty text: the message of the exchange library itself.
    QTest::addRow("missing file") << u"gone.csv"_s << QString();
    // The marker is filled with the full path when the row runs, as the folder differs from run to
    // run. The next row's message has the bare file name.
    QTest::addRow("no terms") << u"empty.csv"_s << u"No terms were found in '%1'."_s;
    QTest::addRow("unknown format") << u"spanish.dtb"_s
                                    << u"The format of 'spanish.dtb' is not known by its extension.\n\n"
                                       "Choose CSV, TSV, Anki notes, KVTML or an Anki package in the list of types."_s;
}

void tst_ImportExport::failedImportKeepsTheOpenDatabase()
{
    QFETCH(QString, name);
    QFETCH(QString, message);

    ScriptedProgram &p = *m_program;
    // A row of three empty fields has no term, so the file can be read but gives nothing to
    // import.
    writeFile(u"empty.csv"_s, ",,\n");
    loadSpanish();
    const QString caption = p.window.windowTitle();
    BrowserSeen seen;
    p.dialogs.answer(MessageAnswer::Ok);
    if (message.isEmpty()) {
        // The browser lists no file that is not there: the file went after it was chosen.
        message = *Exchange::importFile(path(name), Exchange::Format::Csv, {}).error;
        QVERIFY(!p.commands.ImportTerms(path(name), Exchange::Format::Csv));
    } else {
        if (message.contains(u"%1"_s))
            message = message.arg(path(name));
        // "All Files", so the name alone decides the format; an unknown one keeps the browser
        // open, and Cancel ends it.
        p.dialogs.onModal(u"frm_FileBrowser"_s, [&seen, name](QDialog &dialog) {
            // Watches from before the click. With empty.csv the browser accepts and closes, and
            // the import fails afterwards; with spanish.dtb it stays open, the count stays 0 and
            // Cancel must end the run.
            QSignalSpy accepted(&dialog, &QDialog::accepted);
            browse(seen, name, ImportAllFiles)(dialog);
            if (accepted.isEmpty())
                dialog.findChild<QPushButton *>(u"Command2"_s)->click();
            return dialog.result();
        });
        control<QAction>(p.window, "mnu_FileImport")->trigger();
    }

    QCOMPARE(p.dialogs.boxes().size(), 1);
    QCOMPARE(p.dialogs.boxes().last().text, message);
    QCOMPARE(p.dialogs.boxes().last().icon, MessageIcon::Exclamation);
    QCOMPARE(p.dialogs.boxes().last().title, u"Error Importing File..."_s);
    QCOMPARE(p.window.windowTitle(), caption);
    QCOMPARE(p.database.TermTable[1].Term, u"hablar"_s);
    QCOMPARE(p.database.DatabasePath, path(u"spanish.dtb"_s));
    QVERIFY(p.database.isSaved());
}

void tst_ImportExport::exportWritesWhatTheExchangeGives_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<QString>("written");

    // The type list stands on CSV here, yet TSV is written: an extension that was typed outweighs
    // the chosen type. In the next row nothing was typed after the name, so type 1 decides and
    // .tsv is added.
    QTest::addRow("by the extension") << u"out.tsv"_s << 0 << u"out.tsv"_s;
    QTest::addRow("by the type list, extension added") << u"out"_s << 1 << u"out.tsv"_s;
}

void tst_ImportExport::exportWritesWhatTheExchangeGives()
{
    QFETCH(QString, typed);
    QFETCH(int, typeIndex);
    QFETCH(QString, written);

    ScriptedProgram &p = *m_program;
    loadSpanish();
    BrowserSeen seen;
    p.dialogs.onModal(u"frm_FileBrowser"_s, browse(seen, typed, typeIndex));
    p.dialogs.answer(MessageAnswer::Ok);
    control<QAction>(p.window, "mnu_FileExport")->trigger();

    QCOMPARE(seen.title, u"Export Terms..."_s);
    QCOMPARE(seen.button, u"Export"_s);
    // The proposed name is that of the open database without its extension.
    QCOMPARE(seen.nameText, u"spanish"_s);
    QCOMPARE(seen.types, ExportTypes);
    QCOMPARE(contentsOf(path(written)), Exchange::exportDatabase(p.database, Exchange::Format::Tsv).bytes);
    // Said, though nothing went wrong: how many terms went to which file.
    QCOMPARE(p.dialogs.boxes().size(), 1);
    QCOMPARE(p.dialogs.boxes().first().text, u"2 terms were exported to\n'%1'."_s.arg(path(written)));
    QCOMPARE(p.dialogs.boxes().first().title, u"Export Terms..."_s);
    QCOMPARE(p.dialogs.boxes().first().icon, MessageIcon::Information);
    // An export is a copy: the database keeps its own file, its saved state and its title.
    QCOMPARE(p.database.DatabasePath, path(u"spanish.dtb"_s));
    QVERIFY(p.database.isSaved());
    QCOMPARE(p.window.windowTitle(), u"Vocabrix:  Spanish verbs (spanish.dtb--2 terms)"_s);
}

// A value the format cannot hold as it is: the box that says where the terms went lists it too.
void tst_ImportExport::exportSaysWhatItChanged()
{
    ScriptedProgram &p = *m_program;
    loadSpanish();
    // A tab separates columns in TSV, so this fact cannot be written unchanged. The change is made
    // before the expected result is taken, so both exports see the same list.
    p.database.TermTable[2].setFacts({u"to\tbe"_s});
    const ExportResult expected = Exchange::exportDatabase(p.database, Exchange::Format::Tsv);
    QVERIFY(!expected.report.isEmpty());
    BrowserSeen seen;
    p.dialogs.onModal(u"frm_FileBrowser"_s, browse(seen, u"out.tsv"_s));
    p.dialogs.answer(MessageAnswer::Ok);
    control<QAction>(p.window, "mnu_FileExport")->trigger();

    QCOMPARE(contentsOf(path(u"out.tsv"_s)), expected.bytes);
    QCOMPARE(p.dialogs.boxes().size(), 1);
    // Both values go in with one call, so a percent sign in the path is not taken for a marker.
    QCOMPARE(p.dialogs.boxes().first().text, u"2 terms were exported to\n'%1'.\n\nChanged or left out:\n\n%2"_s
                                                 .arg(path(u"out.tsv"_s), expected.report.join(u'\n')));
}

void tst_ImportExport::databaseTypeListComesBackAfterAnImport()
{
    ScriptedProgram &p = *m_program;
    BrowserSeen seen;
    // Picks TSV, position 2 of the import types, and then cancels. The same record is filled anew
    // by each later run, so the checks that follow are about the latest browser.
    p.dialogs.onModal(u"frm_FileBrowser"_s, browse(seen, {}, 2));
    control<QAction>(p.window, "mnu_FileImport")->trigger();
    p.dialogs.onModal(u"frm_FileBrowser"_s, browse(seen, {}));
    control<QAction>(p.window, "mnu_FileLoad")->trigger();

    QCOMPARE(seen.types, (QStringList{u"Database Files (*.dtb)"_s, u"All Files (*.*)"_s}));
    QCOMPARE(seen.nameText, u"*.dtb"_s);
    QCOMPARE(seen.title, u"Load Database..."_s);
    QCOMPARE(seen.helpContext, FileBrowserDialog::HelpContext);

    // ... and the import's own choice with it.
    p.dialogs.onModal(u"frm_FileBrowser"_s, browse(seen, {}));
    control<QAction>(p.window, "mnu_FileImport")->trigger();
    // The type picked before the cancelled import is still in force, though a load browser was
    // shown in between.
    QCOMPARE(seen.nameText, u"*.tsv"_s);
}

// Creates the QApplication that the windows and dialogs need.
QTEST_MAIN(tst_ImportExport)
#include "tst_importexport.moc"
