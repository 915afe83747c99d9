#include "support/exchangechecks.h"

#include "core/exchange/exchange.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

// Every KVTML file installed on the machine (Debian's kdeedu-kvtml-data holds several hundred,
// in many languages and scripts) imports without an error, with one term for each entry that
// has a text.
class tst_KvtmlFiles : public QObject
{
    Q_OBJECT

private slots:
    void importsInstalledFiles_data();
    void importsInstalledFiles();
};

namespace {

QStringList installedFiles()
{
    QStringList files;
    QDirIterator it(QStringLiteral("/usr/share"), {QStringLiteral("*.kvtml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

struct EntryCount
{
    int entries = 0;
    int withText = 0;
};

// Counted apart from the importer: the entries of <entries> (or the <e> of the first version)
// and those whose first translation, the one of lowest id (its <o>), holds more than blanks.
EntryCount countEntries(QXmlStreamReader &xml)
{
    EntryCount count;
    QStringList path;
    // The depth of the entry being read, -1 outside one.
    qsizetype entryDepth = -1;
    int translationId = 0;
    // The lowest translation id seen in the entry, -1 before its first text.
    int lowestId = -1;
    QString lowestText;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = xml.name().toString();
            const QString parent = path.isEmpty() ? QString() : path.last();
            if (entryDepth < 0 && ((name == "entry" && parent == "entries") || (name == "e" && parent == "kvtml"))) {
                entryDepth = path.size();
                lowestId = -1;
                lowestText.clear();
            } else if (entryDepth >= 0 && name == "translation" && parent == "entry") {
                translationId = xml.attributes().value("id").toInt();
            } else if (entryDepth >= 0 && ((name == "text" && parent == "translation") || (name == "o" && parent == "e"))) {
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                const int id = name == "o" ? 0 : translationId;
                if (lowestId < 0 || id < lowestId) {
                    lowestId = id;
                    lowestText = text;
                }
                continue;
            }
            path.append(name);
        } else if (token == QXmlStreamReader::EndElement) {
            path.removeLast();
            if (entryDepth == path.size()) {
                entryDepth = -1;
                ++count.entries;
                if (!lowestText.trimmed().isEmpty())
                    ++count.withText;
            }
        }
    }
    if (xml.hasError())
        return {};
    return count;
}

// A few files declare UTF-8 and hold Latin-1 bytes.
EntryCount countEntries(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    const EntryCount count = countEntries(xml);
    if (count.entries > 0)
        return count;
    QXmlStreamReader latin1(QString::fromLatin1(bytes));
    return countEntries(latin1);
}

}

void tst_KvtmlFiles::importsInstalledFiles_data()
{
    QTest::addColumn<QString>("path");

    const QStringList files = installedFiles();
    if (files.isEmpty())
        QSKIP("No .kvtml file under /usr/share: install the kdeedu-kvtml-data package (scripts/install-deps.sh does).");
    qInfo("%d KVTML files under /usr/share", int(files.size()));
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void tst_KvtmlFiles::importsInstalledFiles()
{
    QFETCH(QString, path);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const EntryCount expected = countEntries(file.readAll());
    QVERIFY2(expected.entries > 0, "the file holds no entry");

    const ImportResult result = Exchange::importFile(path, Exchange::Format::Kvtml, {});
    QVERIFY2(!result.error, qPrintable(result.error.value_or(QString())));
    QCOMPARE(result.database.TermCount, std::min(expected.withText, TermDatabase::TermLimit));
    QCOMPARE(result.skipped, expected.entries - result.database.TermCount);
    QVERIFY(!result.database.DatabaseDescription.isEmpty());
    for (int t = 1; t <= result.database.TermCount; ++t)
        QVERIFY(!result.database.TermTable[t].Class.isEmpty());
    ExchangeChecks::checkUntitled(result.database);
    ExchangeChecks::checkReadsBack(result.database);
}

QTEST_APPLESS_MAIN(tst_KvtmlFiles)
#include "tst_kvtmlfiles.moc"
