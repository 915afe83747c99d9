#include "core/platform/appfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Where the help file is looked for, in a made-up tree: the program runs from bin/, PREFIX is
// the tree, the user's data folder is user/ and the system's data folders are system/.
class tst_AppFolders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findsTheHelpFile_data();
    void findsTheHelpFile();
};

namespace {

const QString HelpName = u"vocabrix-help.html"_s;

// "beside", "installed", "user" and "system" stand for the help file in each place.
QString placeOf(const QString &root, const QString &place)
{
    if (place == u"beside"_s)
        return root + u"/bin/"_s + HelpName;
    if (place == u"installed"_s)
        return QDir::cleanPath(root + u"/bin/"_s + QStringLiteral(VOCABRIX_DATA_FROM_PROGRAM) + u'/' + HelpName);
    return root + u'/' + place + u"/vocabrix/"_s + HelpName;
}

}

void tst_AppFolders::initTestCase()
{
    QCoreApplication::setApplicationName(u"vocabrix"_s);
}

void tst_AppFolders::findsTheHelpFile_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("found");

    QTest::addRow("build tree: beside the program") << QStringList{u"beside"_s, u"installed"_s} << u"beside"_s;
    QTest::addRow("installed: the prefix's data folder") << QStringList{u"installed"_s, u"user"_s, u"system"_s}
                                                         << u"installed"_s;
    QTest::addRow("the user's data folder") << QStringList{u"user"_s, u"system"_s} << u"user"_s;
    QTest::addRow("a system data folder") << QStringList{u"system"_s} << u"system"_s;
    // The help window then says the file is missing and where it looked.
    QTest::addRow("nowhere: beside the program") << QStringList{} << u"beside"_s;
}

void tst_AppFolders::findsTheHelpFile()
{
    QFETCH(QStringList, present);
    QFETCH(QString, found);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir().mkpath(root.path() + u"/bin"_s));
    for (const QString &place : present) {
        const QString path = placeOf(root.path(), place);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.path() + u"/user"_s));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root.path() + u"/system"_s));

    QCOMPARE(AppFolders::helpFilePath(root.path() + u"/bin"_s), placeOf(root.path(), found));
}

QTEST_GUILESS_MAIN(tst_AppFolders)
#include "tst_appfolders.moc"
