/*
 * Checks the .apkg export from two sides: the structure that a separate Python reader finds in the
 * package, and the terms that the program's own import gets back from it. spanish() is the common
 * database; exported() runs the export at a fixed time, writes the bytes to a file and returns the
 * reader's JSON, which cardLines() and noteIds() reduce to comparable values. The times are passed
 * in, so the modification times in the notes can be foretold.
 */
#include "support/ankipackagefixture.h"
#include "support/exchangechecks.h"
#include "support/termfixtures.h"

#include "core/exchange/exchange.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using ExchangeChecks::terms;

// The .apkg export, read back by a reader of its own (Python's zipfile and sqlite3) as Anki's
// legacy importer reads a package, and by the import.
class tst_AnkiPackageWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writesLegacyPackage();
    void exportAgainKeepsTheNotes();
    void importGivesBackTheTerms();

private:
    // The database exported at `time` and read by the Python reader.
    QJsonObject exported(const TermDatabase &db, const QDateTime &time);

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

const QDateTime FirstExport = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
// A month after the first, so that a note of the second export must carry a larger modification
// time.
const QDateTime SecondExport = QDateTime(QDate(2026, 4, 1), QTime(12, 0), Qt::UTC);

// Four terms in the table order Verbs, Symbols, no class, Verbs. That is not the alphabetical
// order of the decks, so the tests can tell a sorted deck list from cards kept in table order.
// "ser" is at position 4, where exportAgainKeepsTheNotes() changes it.
TermDatabase spanish()
{
    TermDatabase db;
    db.DatabaseDescription = QStringLiteral("Spanish");
    TermFixtures::addTerm(db, "hablar", "Verbs", {";A; to speak", "to talk"});
    TermFixtures::addTerm(db, "a < b & c", "Symbols", {"x > \"y\""});
    TermRecord alone = TermFixtures::record("alone", "");
    alone.LineCount = 0;
    TermFixtures::addTerm(db, alone);
    TermFixtures::addTerm(db, "ser", "Verbs", {"to be"});
    return db;
}

// "deck | field | field" for each card, in the order of its due position, with its note's.
QStringList cardLines(const QJsonObject &package)
{
    // A card carries only the id of its note, so the notes are indexed by id first. A card whose
    // note is absent gives a line with nothing but its deck, which fails the comparison.
    QHash<qint64, QJsonObject> notes;
    for (const QJsonValue &note : package.value("notes").toArray())
        notes.insert(note.toObject().value("id").toInteger(), note.toObject());
    QStringList lines;
    for (const QJsonValue &value : package.value("cards").toArray()) {
        const QJsonObject card = value.toObject();
        QStringList line{card.value("deck").toString()};
        for (const QJsonValue &field : notes.value(card.value("nid").toInteger()).value("fields").toArray())
            line.append(field.toString());
        lines.append(line.join(" | "));
    }
    return lines;
}

// guid -> note id, of every note.
QHash<QString, qint64> noteIds(const QJsonObject &package)
{
    // Notes with the same guid would fall together into one entry, so the size of this hash also
    // tells whether the guids differ.
    QHash<QString, qint64> ids;
    for (const QJsonValue &note : package.value("notes").toArray())
        ids.insert(note.toObject().value("guid").toString(), note.toObject().value("id").toInteger());
    return ids;
}

}

void tst_AnkiPackageWriter::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QJsonObject tst_AnkiPackageWriter::exported(const TermDatabase &db, const QDateTime &time)
{
    const ExportResult result = Exchange::exportDatabase(db, Exchange::Format::AnkiPackage, time);
    // The test macros need a function without a return value, so trouble here is only a warning,
    // and the caller's comparisons have to fail. A report counts as trouble too: the databases
    // used here should export without remarks.
    if (result.error || !result.report.isEmpty())
        qWarning("the export failed or reported");
    const QString path = m_dir->filePath(QStringLiteral("out.apkg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(result.bytes) != result.bytes.size())
        qWarning("cannot write %s", qPrintable(path));
    // Closing flushes what is still buffered; the reader opens the file by its path and would
    // otherwise find it incomplete.
    file.close();
    QString error;
    const QJsonObject package = AnkiPackageFixture::read(path, &error);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return package;
}

void tst_AnkiPackageWriter::writesLegacyPackage()
{
    const QJsonObject package = exported(spanish(), FirstExport);
    QCOMPARE(package.value("members").toArray(), (QJsonArray{"collection.anki2", "media"}));
    QCOMPARE(package.value("media").toObject(), QJsonObject());
    QCOMPARE(package.value("integrity").toString(), QStringLiteral("ok"));
    QCOMPARE(package.value("ver").toInt(), 11);

    // One note type, Basic in form: two fields, one card from the term.
    const QJsonArray types = package.value("notetypes").toArray();
    QCOMPARE(types.size(), 1);
    const QJsonObject type = types[0].toObject();
    QCOMPARE(type.value("name").toString(), QStringLiteral("Vocabrix Basic"));
    QCOMPARE(type.value("type").toInt(), 0);
    // The type's own id and the key it is stored under must agree.
    QCOMPARE(type.value("id").toInteger(), type.value("key").toInteger());
    QCOMPARE(type.value("fields").toArray(), (QJsonArray{"Term", "Definition"}));
    QCOMPARE(type.value("templates").toArray()[0].toArray()[0].toString(), QStringLiteral("{{Term}}"));
    QVERIFY(type.value("templates").toArray()[0].toArray()[1].toString().contains("{{Definition}}"));
    QVERIFY(package.value("currentModel").toBool());

    QCOMPARE(package.value("decks").toArray(),
             (QJsonArray{"Default", "Spanish", "Spanish::Symbols", "Spanish::Verbs"}));
    QVERIFY(package.value("deckIdsMatch").toBool());
    QCOMPARE(package.value("deckOptions").toArray(), QJsonArray());

    // Facts without their prefixes, as HTML; a term without a class in the top deck.
    QCOMPARE(cardLines(package), (QStringList{"Spanish::Verbs | hablar | to speak<br>to talk",
                                              "Spanish::Symbols | a &lt; b &amp; c | x &gt; &quot;y&quot;",
                                              "Spanish | alone | ", "Spanish::Verbs | ser | to be"}));
    for (const QJsonValue &value : package.value("notes").toArray()) {
        const QJsonObject note = value.toObject();
        QCOMPARE(note.value("mid").toInteger(), type.value("id").toInteger());
        // In seconds, unlike the review times of the import, which are in milliseconds.
        QCOMPARE(note.value("mod").toInteger(), FirstExport.toSecsSinceEpoch());
        QVERIFY2(note.value("sfldMatches").toBool(), qPrintable(note.value("sfld").toString()));
        QVERIFY(note.value("csumMatches").toBool());
    }
    for (const QJsonValue &value : package.value("cards").toArray()) {
        // New cards, in the database's order.
        QCOMPARE(value.toObject().value("type").toInt(), 0);
        QCOMPARE(value.toObject().value("queue").toInt(), 0);
        QCOMPARE(value.toObject().value("ord").toInt(), 0);
    }
}

void tst_AnkiPackageWriter::exportAgainKeepsTheNotes()
{
    const QJsonObject first = exported(spanish(), FirstExport);
    TermDatabase changed = spanish();
    changed.TermTable[4].setFacts({"to be (essence)"});
    // Same name and same class as the term at position 4, so name and class alone cannot tell the
    // two notes apart.
    TermFixtures::addTerm(changed, "ser", "Verbs", {"the same name again"});
    const QJsonObject second = exported(changed, SecondExport);

    // The same terms are the same notes, by guid and by id; the second "ser" is a note of its own.
    const QHash<QString, qint64> before = noteIds(first);
    const QHash<QString, qint64> after = noteIds(second);
    QCOMPARE(before.size(), 4);
    QCOMPARE(after.size(), 5);
    // A guid missing from the second export gives 0 here, so a lost note fails as well as one
    // whose id changed.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(after.value(it.key()), it.value());
    // Newer than before, so Anki takes the changed definition.
    QCOMPARE(second.value("notes").toArray()[0].toObject().value("mod").toInteger(), SecondExport.toSecsSinceEpoch());
    // The first three cards are those of the unchanged terms; what is left are positions 4 and 5,
    // the two "ser" in table order.
    QCOMPARE(cardLines(second).mid(3), (QStringList{"Spanish::Verbs | ser | to be (essence)",
                                                    "Spanish::Verbs | ser | the same name again"}));
}

void tst_AnkiPackageWriter::importGivesBackTheTerms()
{
    const ExportResult result = Exchange::exportDatabase(spanish(), Exchange::Format::AnkiPackage, FirstExport);
    QCOMPARE(result.error, std::nullopt);
    const ImportResult imported =
        Exchange::importData(result.bytes, Exchange::Format::AnkiPackage, QStringLiteral("spanish.apkg"), {});
    QCOMPARE(imported.error, std::nullopt);
    // Two things do not come back as they were. "hablar" has lost the prefix of its first fact,
    // and "alone", which had no class, now has the class "Spanish", the last level of the top
    // deck's name; the file name would have given it in lower case.
    QCOMPARE(terms(imported.database), (QStringList{"hablar | Verbs | to speak | to talk", "a < b & c | Symbols | x > \"y\"",
                                                    "alone | Spanish", "ser | Verbs | to be"}));
    // An empty report means that the import had to change or leave out nothing, not even in the
    // term with < and &.
    QCOMPARE(imported.report, QStringList());
}

QTEST_GUILESS_MAIN(tst_AnkiPackageWriter)
#include "tst_ankipackagewriter.moc"
