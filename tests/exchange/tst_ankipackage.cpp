/*
 * Checks what the import makes of an Anki package: terms with class and facts, review events, the
 * report, and the message that refuses a broken package. A JSON outline describes the package;
 * package() has the fixture write it in a given layout, and Exchange::importFile() reads the file.
 * Terms and reviews are compared as lines of text. Reports and error messages are compared whole,
 * so a change of wording in the import breaks rows here.
 */
#include "support/ankipackagefixture.h"
#include "support/exchangechecks.h"

#include "core/exchange/ankipackage.h"
#include "core/exchange/exchange.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTest>

using ExchangeChecks::terms;

// Anki packages of every layout, made by Python in the test, read as a user imports them.
class tst_AnkiPackage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void importsNotes_data();
    void importsNotes();
    void importsReviewHistory_data();
    void importsReviewHistory();
    void stopsAtTermLimit();
    void refusesBrokenPackages_data();
    void refusesBrokenPackages();

private:
    // The package `outline` describes, in `layout`, as a file of the test's folder.
    QString package(const QByteArray &outline, const QString &layout, const QString &name = QStringLiteral("deck.apkg"));

    // init() replaces it before each test function and each data row. The old folder is deleted
    // along with its QTemporaryDir, so no row finds the package of another.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

const QStringList Layouts = {QStringLiteral("legacy1"), QStringLiteral("legacy2"), QStringLiteral("current")};

// The event counter of a review at `time` of the note with `guid`: 20 bits of the guid's SHA-1
// above the 44 of the time.
QString eventId(const QByteArray &guid, qint64 time)
{
    // Five hex digits are 20 bits, which the shift by 44 puts at the top of the 64-bit number. The
    // time must stay below 2^44, about 17.6 trillion, or it would run into the bits of the guid;
    // the times used here, near 1.7 trillion, leave room.
    const quint64 high = QCryptographicHash::hash(guid, QCryptographicHash::Sha1).toHex().left(5).toULongLong(nullptr, 16);
    return QString::number(high << 44 | quint64(time));
}

QStringList reviewLines(const QList<ImportedReview> &reviews)
{
    // The lines keep the order of the reviews, so comparing them checks that order as well.
    QStringList lines;
    for (const ImportedReview &review : reviews) {
        lines.append(QStringList{review.className, review.term, QString::number(review.timeMs),
                                 QString::number(review.grade), QString::number(review.answerMs),
                                 QString::number(review.counter)}
                         .join(QLatin1String(" | ")));
    }
    return lines;
}

}

void tst_AnkiPackage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString tst_AnkiPackage::package(const QByteArray &outline, const QString &layout, const QString &name)
{
    const QString path = m_dir->filePath(name);
    const QString error = AnkiPackageFixture::write(path, outline, layout);
    // QVERIFY returns without a value and so cannot be used in a function that returns a string. A
    // failed write is therefore only a warning, and the path is returned all the same; the
    // caller's own comparisons have to fail the test.
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return path;
}

void tst_AnkiPackage::importsNotes_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QByteArray>("outline");
    QTest::addColumn<bool>("tags");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("report");
    QTest::addColumn<int>("skipped");

    // One outline with what the import must give for it. A case names no layout, because the
    // result has to be the same in each of them.
    struct Case
    {
        const char *name;
        QByteArray outline;
        bool tags;
        QStringList expected;
        QStringList report;
        int skipped;
    };
    // An expected line is the term, its class and its facts. Leaving "cards" out of a note is not
    // the same as an empty list: "casa" in the first case lands in Default, while "b" with
    // "cards": [] gets the file's name, "deck". In the case of the first card's deck, "hablar"
    // takes deck 20 from the card with ord 0 although that card is listed second, and "casa" takes
    // its odid 21 over its did 30.
    const QList<Case> cases = {
        {"HTML as text, the deck's last level the class, line breaks split facts",
         R"({"decks": {"1": "Default", "20": "Spanish::Verbs", "21": "Spanish::Verbs::Irregular"},
             "notes": [{"id": 1, "fields": ["<b>hablar</b>", "to speak<br>to talk"], "cards": [{"did": 20}]},
                       {"id": 2, "fields": ["ser &amp; estar", "<div>to be</div><div>(two verbs)</div>"],
                        "cards": [{"did": 21}]},
                       {"id": 3, "fields": ["casa", ""]}]})",
         false,
         {"hablar | Verbs | to speak | to talk", "ser & estar | Irregular | to be | (two verbs)", "casa | Default"},
         {},
         0},
        {"the sort field is the term, the other fields facts in order",
         R"({"notetypes": {"7": {"fields": ["Meaning", "Word", "Notes"], "sortf": 1}},
             "notes": [{"id": 1, "mid": 7, "fields": ["dog", "perro", "masculine"]}]})",
         false,
         {"perro | Default | dog | masculine"},
         {},
         0},
        {"cloze deletions become their answers, hints and nested ones too",
         R"({"notetypes": {"3": {"fields": ["Text", "Back Extra"], "cloze": true}},
             "notes": [{"id": 1, "mid": 3, "fields": ["{{c1::Paris::city}} is in {{c2::France}}", "{{c1::x}} extra"]},
                       {"id": 2, "mid": 3, "fields": ["{{c1::a {{c2::b::hint}} c}} d", ""]}]})",
         false,
         {"Paris is in France | Default | x extra", "a b c d | Default"},
         {},
         0},
        {"cloze markers in a standard note stay text",
         R"({"notes": [{"id": 1, "fields": ["{{c1::kept}}", "b"]}]})",
         false,
         {"{{c1::kept}} | Default | b"},
         {},
         0},
        {"tags are no fact unless asked for",
         R"({"notes": [{"id": 1, "fields": ["hablar", "to speak"], "tags": " verb  common "}]})",
         false,
         {"hablar | Default | to speak"},
         {},
         0},
        {"tags as the last fact when asked for",
         R"({"notes": [{"id": 1, "fields": ["hablar", "to speak"], "tags": " verb  common "},
                       {"id": 2, "fields": ["ser", ""], "tags": ""}]})",
         true,
         {"hablar | Default | to speak | verb common", "ser | Default"},
         {},
         0},
        {"the first card's deck, the home deck of a card in a filtered deck",
         R"({"decks": {"1": "Default", "20": "Verbs", "21": "Nouns", "30": "Filtered Deck 1"},
             "notes": [{"id": 1, "fields": ["hablar", ""], "cards": [{"ord": 1, "did": 21}, {"ord": 0, "did": 20}]},
                       {"id": 2, "fields": ["casa", ""], "cards": [{"did": 30, "odid": 21}]}]})",
         false,
         {"hablar | Verbs", "casa | Nouns"},
         {},
         0},
        {"a deck the collection does not name, or no card, gives the file's name",
         R"({"notes": [{"id": 1, "fields": ["a", "f"], "cards": [{"did": 99}]}, {"id": 2, "fields": ["b", "g"], "cards": []}]})",
         false,
         {"a | deck | f", "b | deck | g"},
         {},
         0},
        {"what a database file cannot carry is reported by note; sounds are left out",
         R"({"notes": [{"id": 1, "fields": ["'tis", "it is"]}, {"id": 2, "fields": ["<br>", "orphan"]},
                       {"id": 3, "fields": ["hola[sound:hola.mp3]", "[sound:x.mp3]"]},
                       {"id": 4, "fields": ["two<br>lines", "a\\b"]}]})",
         false,
         {"\u2019tis | Default | it is", "hola | Default", "two lines | Default | a/b"},
         {"Note 1: the term began with an apostrophe, which a database file reads as a comment; it is "
          "\"\u2019tis\" now.",
          "Note 2: no term; skipped.", "Note 4: the line breaks in the term became blanks: \"two lines\".",
          "Note 4 (\"two lines\"): a backslash separates facts in a database file; the backslashes in the facts "
          "became \"/\"."},
         1},
        {"media are counted, a name that leads out of their folder is named",
         R"({"notes": [{"id": 1, "fields": ["a", ""]}], "media": ["a.jpg", "../../evil.sh", "b.mp3", "/etc/x"]})",
         false,
         {"a | Default"},
         {"Media: 4 media files were not imported.",
          "Media: 2 names lead out of the media folder, the first \"../../evil.sh\"."},
         0},
        {"a collection in WAL mode",
         R"({"wal": true, "notes": [{"id": 1, "fields": ["a", "b"]}]})",
         false,
         {"a | Default | b"},
         {},
         0},
    };
    // A note of 1002 fields: its first 1000 are read, 999 facts, of which a term keeps 50.
    QStringList manyFields{"\"a\""};
    // The expected line starts with the term and its class, then takes f1 to f50. Field 1 of the
    // note is the term, so the first 1000 fields hold f1 to f999, the 999 facts of the second
    // message; f1000 and f1001 are what the first message leaves out.
    QStringList fifty{"a", "Default"};
    for (int f = 1; f <= 1001; ++f) {
        manyFields.append(QStringLiteral("\"f%1\"").arg(f));
        if (f <= 50)
            fifty.append(QStringLiteral("f%1").arg(f));
    }
    QTest::addRow("legacy1: fields after the 1000th are left out")
        << "legacy1" << (R"({"notes": [{"id": 1, "fields": [)" + manyFields.join(", ").toUtf8() + "]}]}") << false
        << QStringList{fifty.join(" | ")}
        << QStringList{"Note 1: the fields after the 1000th were left out.",
                       "Note 1 (\"a\"): 999 facts; the facts after the 50th were left out."}
        << 0;
    for (const QString &layout : Layouts) {
        // Eleven cases in three layouts make 33 rows. The layout heads the row name, which keeps
        // the names apart and shows where a failure comes from.
        for (const Case &c : cases) {
            QTest::addRow("%s: %s", qPrintable(layout), c.name)
                << layout << c.outline << c.tags << c.expected << c.report << c.skipped;
        }
    }
    QTest::addRow("legacy2 without its dummy collection")
        << "legacy2" << QByteArray(R"({"dummy": false, "notes": [{"id": 1, "fields": ["a", "b"]}]})") << false
        << QStringList{"a | Default | b"} << QStringList{} << 0;
}

void tst_AnkiPackage::importsNotes()
{
    QFETCH(QString, layout);
    QFETCH(QByteArray, outline);
    QFETCH(bool, tags);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, report);
    QFETCH(int, skipped);

    const QString path = package(outline, layout);
    Exchange::ImportOptions options;
    options.tagsAsFact = tags;
    const ImportResult result = Exchange::importFile(path, Exchange::Format::AnkiPackage, options);
    QCOMPARE(result.error, std::nullopt);
    QCOMPARE(terms(result.database), expected);
    QCOMPARE(result.report, report);
    QCOMPARE(result.skipped, skipped);
    // The description comes from the file name deck.apkg that package() uses by default, in every
    // row, whatever decks the outline names.
    QCOMPARE(result.database.DatabaseDescription, QStringLiteral("deck"));
    ExchangeChecks::checkUntitled(result.database);
    ExchangeChecks::checkReadsBack(result.database);

    // The bytes of the package read the same as the file.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The path goes along with the bytes because the result depends on the file's name: in the row
    // where the collection does not name the deck, "deck" is the class of the terms.
    const ImportResult fromBytes = Exchange::importData(file.readAll(), Exchange::Format::AnkiPackage, path, options);
    QCOMPARE(terms(fromBytes.database), expected);
    QCOMPARE(fromBytes.report, report);
}

void tst_AnkiPackage::importsReviewHistory_data()
{
    QTest::addColumn<QString>("layout");
    for (const QString &layout : Layouts)
        QTest::addRow("%s", qPrintable(layout)) << layout;
}

void tst_AnkiPackage::importsReviewHistory()
{
    QFETCH(QString, layout);

    // Two cards of one note; a note that gives no term; kinds manual (4) and rescheduled (5),
    // an ease of 0 or 5 are no answers; a filtered review (3) is one.
    const QByteArray outline = R"({"decks": {"1": "Default", "20": "Verbs"},
        "notes": [{"id": 1, "guid": "hablar-guid", "fields": ["hablar", "to speak"], "cards": [
                      {"ord": 0, "did": 20, "reviews": [[1700000000000, 3, 4000, 0], [1700086400000, 1, 65000, 1],
                                                        [1700090000000, 3, 2000, 2]]},
                      {"ord": 1, "did": 20, "reviews": [[1700000500000, 4, 1500, 1]]}]},
                  {"id": 2, "guid": "none", "fields": ["", "no term"], "cards": [{"reviews": [[1700000600000, 3, 1000, 1]]}]},
                  {"id": 3, "guid": "ser-guid", "fields": ["ser", "to be"], "cards": [{"reviews": [
                      [1700000700000, 0, 0, 4], [1700000800000, 3, 900, 5], [1700000900000, 2, -5, 3],
                      [1700001000000, 5, 100, 1]]}]}]})";
    // As the expected lines show, a review in the outline is its time in milliseconds, the ease,
    // the answer time in milliseconds and the kind.
    const QString path = package(outline, layout);
    const ImportResult result = Exchange::importFile(path, Exchange::Format::AnkiPackage, {});
    QCOMPARE(result.error, std::nullopt);

    // Five of the nine reviews remain, ordered by time across cards and notes: the one of the
    // second card of "hablar" comes second, and that of "ser" falls between two of "hablar". The
    // note without a term loses its review. Of the four of "ser" only the filtered one counts, and
    // its answer time of -5 becomes 0.
    QCOMPARE(reviewLines(result.reviews),
             (QStringList{"Verbs | hablar | 1700000000000 | 3 | 4000 | " + eventId("hablar-guid", 1700000000000),
                          "Verbs | hablar | 1700000500000 | 4 | 1500 | " + eventId("hablar-guid", 1700000500000),
                          "Default | ser | 1700000900000 | 2 | 0 | " + eventId("ser-guid", 1700000900000),
                          "Verbs | hablar | 1700086400000 | 1 | 65000 | " + eventId("hablar-guid", 1700086400000),
                          "Verbs | hablar | 1700090000000 | 3 | 2000 | " + eventId("hablar-guid", 1700090000000)}));

    // A second import of the package gives the very same events, so the log adds none.
    QCOMPARE(Exchange::importFile(path, Exchange::Format::AnkiPackage, {}).reviews, result.reviews);
}

void tst_AnkiPackage::stopsAtTermLimit()
{
    // 100,000 notes, each with one review: the first 1000 are taken, with their reviews only.
    QByteArray notes;
    // The first arg puts a comma before each note but the first, which keeps the JSON array valid.
    // The second fills both %2 places, so note 1000 has the id 1000 and the term "term 1000". The
    // third makes each review one millisecond later than the one before.
    for (int i = 1; i <= 100000; ++i) {
        notes += QStringLiteral(R"(%1{"id": %2, "fields": ["term %2", "fact"], "cards": [{"reviews": [[%3, 3, 1000, 1]]}]})")
                     .arg(i == 1 ? "" : ",")
                     .arg(i)
                     .arg(1600000000000 + i)
                     .toUtf8();
    }
    const QString path = package("{\"notes\": [" + notes + "]}", "legacy1");
    const ImportResult result = Exchange::importFile(path, Exchange::Format::AnkiPackage, {});
    QCOMPARE(result.error, std::nullopt);
    QCOMPARE(result.database.TermCount, 1000);
    // The table counts from 1, so index 1000 is the last of 1000 terms.
    QCOMPARE(result.database.TermTable[1000].Term, QStringLiteral("term 1000"));
    QVERIFY(result.limitReached);
    // 100,000 notes less the 1000 taken are 99,000. The report names note 1001 itself and counts
    // the 98,999 after it, which is the same number.
    QCOMPARE(result.skipped, 99000);
    QCOMPARE(result.report, QStringList{"Note 1001: a database holds at most 1000 terms; this note and the 98999 "
                                        "notes after it were left out."});
    QCOMPARE(result.reviews.size(), 1000);
    // Review times rise with the note number, so the last review in time order must be that of the
    // last term taken.
    QCOMPARE(result.reviews.back().term, QStringLiteral("term 1000"));
}

void tst_AnkiPackage::refusesBrokenPackages_data()
{
    QTest::addColumn<QByteArray>("outline");
    // Empty: the package is the outline's bytes themselves. "%1" stands for the package's path.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("message");

    // A member of a JSON object without the braces, so that a row can put "cut" or "claim" in
    // front of it.
    const QString notes = R"("notes": [{"id": 1, "fields": ["a", "b"]}])";
    QTest::addRow("bytes that are no zip") << QByteArray("PK\3\4 not really a zip") << "" << "'%1' is not an Anki package: it is not a zip archive.";
    // With "raw" the outline lists the members of the zip itself, which allows packages that no
    // layout would give.
    QTest::addRow("a zip without a collection")
        << QByteArray(R"({"members": {"readme.txt": "hello"}})") << "raw" << "'%1' is not an Anki package: it holds no collection.";
    // The old collection.anki2 is there, but it must not be read in place of the one that meta
    // calls for.
    QTest::addRow("meta names the current layout, which is missing")
        << QByteArray(R"({"members": {"meta": {"hex": "0803"}, "collection.anki2": "x"}})") << "raw"
        << "'%1' is not an Anki package: it holds no collection.";
    // The collection here is no database either. The message has to be about the version, the one
    // thing that tells the user why the package cannot be read.
    QTest::addRow("meta of a newer Anki")
        << QByteArray(R"({"members": {"meta": {"hex": "0804"}, "collection.anki21b": "x"}})") << "raw"
        << "The Anki package '%1' was written by a newer version of Anki (package version 4), which this program "
           "cannot read.";
    QTest::addRow("meta that is no message")
        << QByteArray(R"({"members": {"meta": {"hex": "08ffffffffffffffffffff"}}})") << "raw"
        << "The Anki package '%1' is damaged: its meta cannot be unpacked.";
    // The end of this message and of the next one is SQLite's own error text, so these two rows
    // also depend on its wording.
    QTest::addRow("a collection that is no database")
        << QByteArray(R"({"members": {"collection.anki2": "SQLite format 3 but not really, not at all, no"}})") << "raw"
        << "The collection in the Anki package '%1' cannot be read: file is not a database.";
    QTest::addRow("a collection cut short")
        << ("{\"cut\": true, " + notes.toUtf8() + "}") << "legacy1"
        << "The collection in the Anki package '%1' cannot be read: database disk image is malformed.";
    // The delimiter x is needed because the SQL ends in a parenthesis right before a quote, which
    // would close a plain raw string early.
    QTest::addRow("a database without notes")
        << QByteArray(R"x({"members": {"collection.anki2": {"sql": "CREATE TABLE other (a)"}}})x") << "raw"
        << "The collection in the Anki package '%1' cannot be read: it has no table of notes and cards.";
    // Both names exist, so a check by name alone would let this collection through. The notes view
    // counts up without end, and reading it to its last row would never return; the refusal must
    // come from the two not being tables.
    QTest::addRow("views in place of the tables, one that never ends")
        << QByteArray(R"x({"members": {"collection.anki2": {"sql":
               "CREATE VIEW notes AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i AS id, '' AS guid, 0 AS mid, '' AS tags, '' AS flds FROM n; CREATE VIEW cards AS SELECT 1 AS id"}}})x")
        << "raw" << "The collection in the Anki package '%1' cannot be read: it has no table of notes and cards.";
    QTest::addRow("current layout: a collection that is no zstd")
        << QByteArray(R"({"members": {"meta": {"hex": "0803"}, "collection.anki21b": "not zstd"}})") << "raw"
        << "The Anki package '%1' is damaged: its collection.anki21b cannot be unpacked.";
    // A zstd frame header that declares 2 GiB of content, and nothing after it.
    QTest::addRow("current layout: a collection that declares more than 1 GiB")
        << QByteArray(R"({"members": {"meta": {"hex": "0803"}, "collection.anki21b": {"hex": "28b52ffde00000008000000000"}}})")
        << "raw" << "The Anki package '%1' was not read: its collection.anki21b would take more than 1 GiB.";
    // 1 GiB is 1,073,741,824 bytes, so the claimed 1,100,000,000 is over the limit. The collection
    // itself holds a single note: the claim alone must be enough to refuse it.
    QTest::addRow("a member that claims more than 1 GiB")
        << ("{\"claim\": {\"member\": \"collection.anki2\", \"size\": 1100000000}, " + notes.toUtf8() + "}") << "legacy1"
        << "The Anki package '%1' was not read: its collection.anki2 would take more than 1 GiB.";
    // A claim of 4096 bytes passes the limit, so the refusal has to come from the unpacking, when
    // more bytes arrive than were claimed.
    QTest::addRow("a member that expands past what it claims")
        << ("{\"claim\": {\"member\": \"collection.anki2\", \"size\": 4096}, " + notes.toUtf8() + "}") << "legacy1"
        << "The Anki package '%1' is damaged: its collection.anki2 cannot be unpacked.";
}

void tst_AnkiPackage::refusesBrokenPackages()
{
    QFETCH(QByteArray, outline);
    QFETCH(QString, layout);
    QFETCH(QString, message);

    QString path = m_dir->filePath(QStringLiteral("broken.apkg"));
    if (layout.isEmpty()) {
        // The file lives only in this block. Leaving it flushes and closes the file, so the import
        // below finds all the bytes on disk.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(outline);
    } else {
        path = package(outline, layout, QStringLiteral("broken.apkg"));
    }
    const ImportResult result = Exchange::importFile(path, Exchange::Format::AnkiPackage, {});
    // If the import succeeds against expectation, "no error" stands in the comparison, and the
    // failure shows it next to the message that was due.
    QCOMPARE(result.error.value_or(QStringLiteral("no error")), message.arg(path));
    // A refused package must leave nothing half read, neither terms nor reviews.
    QCOMPARE(result.database.TermCount, 0);
    QVERIFY(result.reviews.isEmpty());
}

QTEST_GUILESS_MAIN(tst_AnkiPackage)
#include "tst_ankipackage.moc"
