#include "ui/platform/desktopidentity.h"

#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "review/reviewfixture.h"
#include "ui/review/reviewwindow.h"
#include "support/scriptedclock.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The program as the desktop sees it: its windows' icon and the file type its package gives
// databases.
class tst_DesktopIdentity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsCarryTheProgramsIcon();
    void databaseFilesHaveATypeOfTheirOwn_data();
    void databaseFilesHaveATypeOfTheirOwn();

private:
    QTemporaryDir m_dataFolders;
};

void tst_DesktopIdentity::initTestCase()
{
    // The file type package alone, where the desktop's data folders would hold it once
    // installed.
    QVERIFY(m_dataFolders.isValid());
    const QString packages = m_dataFolders.path() + u"/system/mime/packages"_s;
    QVERIFY(QDir().mkpath(packages));
    QVERIFY(QFile::copy(QStringLiteral(VOCABRIX_MIME_PACKAGE), packages + u"/" VOCABRIX_APP_ID ".xml"_s));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_dataFolders.path() + u"/system"_s));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataFolders.path() + u"/user"_s));
    DesktopIdentity::apply();
}

void tst_DesktopIdentity::windowsCarryTheProgramsIcon()
{
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    // From the task bar's 16 pixels to a title bar's 64, drawn, not scaled; the larger sizes
    // launchers draw come from the installed icon theme, not from every window.
    for (int size : {16, 24, 32, 48, 64})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    for (const QSize &size : sizes)
        QVERIFY2(size.width() <= 64, qPrintable(QString::number(size.width())));

    TermDatabase database;
    Session session;
    ScriptedDialogs dialogs;
    ScriptedClock clock;
    ReviewWindowFixture review(database, session, dialogs, clock);
    QVERIFY(!review.window.windowIcon().pixmap(48).isNull());
}

void tst_DesktopIdentity::databaseFilesHaveATypeOfTheirOwn_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("type");

    QTest::addRow("a database") << u"verbs.dtb"_s << u"application/x-vocabrix-database"_s;
    QTest::addRow("a database named in capitals") << u"VERBS.DTB"_s << u"application/x-vocabrix-database"_s;
}

void tst_DesktopIdentity::databaseFilesHaveATypeOfTheirOwn()
{
    QFETCH(QString, fileName);
    QFETCH(QString, type);
    const QMimeType found = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    QCOMPARE(found.name(), type);
    // A database opens in a text editor too.
    QVERIFY(found.inherits(u"text/plain"_s));
    QVERIFY(!found.comment().isEmpty());
}

QTEST_MAIN(tst_DesktopIdentity)
#include "tst_desktopidentity.moc"
