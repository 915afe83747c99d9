/*
 * Drives a whole scripted program through the ways a database can be named outside the file
 * browser: synthetic drag and drop events, openNamedFile() and openReadAhead(). The command line's
 * print-and-exit options run in a separate process instead. Around each test row init() builds a
 * new temporary folder holding spanish.dtb and a program working on it, and cleanup() takes both
 * down again. Tests queue the answer to a message box before the action that raises it, because
 * the box opens while that action is still running.
 */
#include "app/program.h"

#include "core/database/databasemessages.h"
#include "core/database/databasereadahead.h"
#include "support/controls.h"
#include "support/scriptedprogram.h"
#include "support/testends.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

// A database named outside the file browser: dropped on the window, or given on the command line.
class tst_OpenFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dropOpensADatabase();
    void dropsThatAreNoDatabaseAreRefused_data();
    void dropsThatAreNoDatabaseAreRefused();
    void dropAsksAboutUnsavedWorkFirst();
    void fileReadAheadOpensAsLoadDoes();
    void unreadableFileLeavesTheProgramOnNoDatabase_data();
    void unreadableFileLeavesTheProgramOnNoDatabase();
    void helpAndVersionPrintWithoutAWindow_data();
    void helpAndVersionPrintWithoutAWindow();

private:
    // Usable only after init() has made the folder. It only builds the name, so the file need not
    // exist, which the missing.dtb rows depend on.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void writeFile(const QString &name, const QByteArray &bytes) const;
    // Drags `data` over the window and drops it; whether the window took the drag.
    bool drop(QMimeData *data);

    // Declared before the program so that default destruction, which runs in reverse, also removes
    // the folder last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedProgram> m_program;
};

namespace {

// The first line is the title shown in the caption; an unindented line starts a term and the
// tabbed lines below belong to it. The tests count on two terms with "hablar" first.
const QByteArray SpanishBytes = "Spanish verbs\r\nhablar\r\n\tVerbs\r\n\tto speak\r\n\r\nser\r\n\tVerbs\r\n\tto be\r\n";
const QString SpanishCaption = u"Vocabrix:  Spanish verbs (spanish.dtb--2 terms)"_s;

// The result has no parent and belongs to the caller until it is handed to drop(), which deletes
// it.
QMimeData *urls(const QList<QUrl> &list)
{
    auto *data = new QMimeData;
    data->setUrls(list);
    return data;
}

}

void tst_OpenFile::initTestCase()
{
    // Redirects the standard paths to test locations before any program exists, so a run leaves
    // the user's own settings alone.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_OpenFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The database is on disk before the program is built on the folder.
    writeFile(u"spanish.dtb"_s, SpanishBytes);
    m_program = std::make_unique<ScriptedProgram>(m_dir->path());
    m_program->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_program->window));
}

void tst_OpenFile::cleanup()
{
    // Still null when init() stopped at its folder check.
    if (m_program) {
        m_program->window.hide();
        verifyScriptPlayed(m_program->dialogs);
    }
    // The program goes before the folder it works in is deleted, and the search for leftover
    // windows comes last, when its own are gone.
    m_program.reset();
    m_dir.reset();
    verifyNoWindowLeftOpen();
}

void tst_OpenFile::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    // A failure here returns from this helper only: the calling test is marked failed but runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

bool tst_OpenFile::drop(QMimeData *data)
{
    // Both events merely point at the data, so it is owned here until they are done and is freed
    // on every return path.
    std::unique_ptr<QMimeData> owned(data);
    QWidget *target = &m_program->window;
    const QPoint point = target->rect().center();
    QDragEnterEvent enter(point, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A drag refused on entry gets no drop, as with a real drag.
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(point), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    // Tells whether the window took the drop, not whether a database was loaded: a load cancelled
    // at the unsaved-work question still gives true.
    return dropped.isAccepted();
}

void tst_OpenFile::dropOpensADatabase()
{
    QVERIFY(drop(urls({QUrl::fromLocalFile(path(u"spanish.dtb"_s))})));

    ScriptedProgram &p = *m_program;
    // No event loop turns between the drop and these checks, so the load has to be complete when
    // drop() returns.
    QCOMPARE(p.window.windowTitle(), SpanishCaption);
    QCOMPARE(p.database.TermCount, 2);
    QCOMPARE(p.database.DatabasePath, path(u"spanish.dtb"_s));
    QCOMPARE(p.session.LastFilePath, path(u"spanish.dtb"_s));
    QCOMPARE(p.commands.recentFiles().entry(0).Path, path(u"spanish.dtb"_s));
    // The review has started on the first term.
    QVERIFY(control<QLabel>(p.window, "Label1")->text().contains(u"hablar"_s));
}

void tst_OpenFile::dropsThatAreNoDatabaseAreRefused_data()
{
    // Names of files in the test's folder, or whole addresses.
    QTest::addColumn<QStringList>("dropped");
    // Empty when the drag carries no text; otherwise a file name that is turned into a full path.
    QTest::addColumn<QString>("text");

    QTest::addRow("another kind of file") << QStringList{u"notes.txt"_s} << QString();
    // The same valid file twice: each address would do alone, so it is the count that rules the
    // drop out.
    QTest::addRow("two databases at once") << QStringList{u"spanish.dtb"_s, u"spanish.dtb"_s} << QString();
    QTest::addRow("a file on the web") << QStringList{u"https://example.org/spanish.dtb"_s} << QString();
    // The path leads to a real database; only its arrival as text instead of an address is wrong.
    QTest::addRow("plain text") << QStringList{} << u"spanish.dtb"_s;
}

void tst_OpenFile::dropsThatAreNoDatabaseAreRefused()
{
    QFETCH(QStringList, dropped);
    QFETCH(QString, text);

    // The file must exist, or its absence could be the cause of the refusal.
    writeFile(u"notes.txt"_s, "hablar\r\n\tto speak\r\n");
    QList<QUrl> list;
    for (const QString &name : dropped)
        list << (name.contains(u':') ? QUrl(name) : QUrl::fromLocalFile(path(name)));
    auto *data = urls(list);
    if (!text.isEmpty())
        data->setText(path(text));
    QVERIFY(!drop(data));
    QCOMPARE(m_program->database.TermCount, 0);
    QVERIFY(!m_program->database.isLoaded());
}

void tst_OpenFile::dropAsksAboutUnsavedWorkFirst()
{
    ScriptedProgram &p = *m_program;
    QVERIFY(p.commands.openNamedFile(path(u"spanish.dtb"_s)));
    writeFile(u"french.dtb"_s, "French\r\nparler\r\n\tVerbs\r\n\tto speak\r\n");
    // Terms are numbered from 1, so this renames "hablar". The changed name later shows whether
    // the table was replaced.
    p.database.setTermName(1, u"hablar!"_s);
    p.events.setSaved(false);

    p.dialogs.answer(MessageAnswer::Cancel);
    QVERIFY(drop(urls({QUrl::fromLocalFile(path(u"french.dtb"_s))})));
    QCOMPARE(p.dialogs.boxes().size(), 1);
    QCOMPARE(p.dialogs.boxes().last().title, u"Load New File..."_s);
    QCOMPARE(p.database.TermTable[1].Term, u"hablar!"_s);

    // Cancel left the work unsaved, so the second drop asks again. No gives up the change and lets
    // the French file load.
    p.dialogs.answer(MessageAnswer::No);
    QVERIFY(drop(urls({QUrl::fromLocalFile(path(u"french.dtb"_s))})));
    QCOMPARE(p.window.windowTitle(), u"Vocabrix:  French (french.dtb--1 terms)"_s);
}

// The file named on the command line is read while the program starts.
void tst_OpenFile::fileReadAheadOpensAsLoadDoes()
{
    ScriptedProgram &p = *m_program;
    DatabaseReadAhead readAhead(path(u"spanish.dtb"_s));
    QVERIFY(p.commands.openReadAhead(readAhead));

    QCOMPARE(p.window.windowTitle(), SpanishCaption);
    QCOMPARE(p.database.TermCount, 2);
    // Renaming nothing and merely loading must not leave the database marked as changed.
    QVERIFY(p.database.isSaved());
    QCOMPARE(p.session.LastFilePath, path(u"spanish.dtb"_s));
    QCOMPARE(p.commands.recentFiles().entry(0).Path, path(u"spanish.dtb"_s));
    QVERIFY(control<QLabel>(p.window, "Label1")->text().contains(u"hablar"_s));
}

void tst_OpenFile::unreadableFileLeavesTheProgramOnNoDatabase_data()
{
    QTest::addColumn<bool>("readAhead");
    QTest::addRow("named") << false;
    QTest::addRow("read ahead") << true;
}

void tst_OpenFile::unreadableFileLeavesTheProgramOnNoDatabase()
{
    QFETCH(bool, readAhead);
    ScriptedProgram &p = *m_program;
    const QString missing = path(u"missing.dtb"_s);
    // Taken before the attempt, so the check is that the caption stays unchanged, whatever its
    // wording.
    const QString caption = p.window.windowTitle();
    p.dialogs.answer(MessageAnswer::Ok);

    if (readAhead) {
        DatabaseReadAhead read(missing);
        QVERIFY(!p.commands.openReadAhead(read));
    } else {
        QVERIFY(!p.commands.openNamedFile(missing));
    }

    // Exactly one box: a failed read-ahead must not be reported once by the read and again by the
    // opening.
    QCOMPARE(p.dialogs.boxes().size(), 1);
    QCOMPARE(p.dialogs.boxes().first().text, DatabaseMessages::loadFailed(missing) + u"\n\nThe file does not exist."_s);
    QCOMPARE(p.dialogs.boxes().first().title, DatabaseMessages::LoadFailedTitle);
    QVERIFY(!p.database.isLoaded());
    QCOMPARE(p.window.windowTitle(), caption);
    QVERIFY(p.window.isVisible());
}

void tst_OpenFile::helpAndVersionPrintWithoutAWindow_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("printed");

    // Fragments rather than full output: the trailing space in "vocabrix " leaves room for a
    // version number that the test does not fix.
    QTest::addRow("--help") << u"--help"_s << u"[FILE]"_s;
    QTest::addRow("--version") << u"--version"_s << u"vocabrix "_s;
}

// Without a display: the program must print and end before it needs one.
void tst_OpenFile::helpAndVersionPrintWithoutAWindow()
{
    QFETCH(QString, option);
    QFETCH(QString, printed);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With both display variables gone and xcb demanded, creating the GUI application would abort.
    // The insert also replaces an inherited platform such as offscreen, which would hide the
    // mistake.
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VOCABRIX_PROGRAM), {option});
    // False after ten seconds, and also when the process could not be started.
    QVERIFY(process.waitForFinished(10000));
    // The exit code means something only after a normal exit, so the status is checked first.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    // On failure the message shows what the process wrote to standard error.
    QVERIFY2(QString::fromLocal8Bit(process.readAllStandardOutput()).contains(printed),
             qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
}

QTEST_MAIN(tst_OpenFile)
#include "tst_openfile.moc"
