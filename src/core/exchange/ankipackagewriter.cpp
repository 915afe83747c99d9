/*
 * Builds an Anki package in one pass over a term database. It fills a SQLite collection with a
 * note and a card for each term, takes the database image as bytes and zips it with an empty media
 * list. Decks come into being as the terms ask for them, so the single `col` row, which lists the
 * decks as JSON, is written after the loop. Ids and guids are derived from SHA-1 digests of names
 * rather than from the clock or chance, which makes them repeatable; the export time only sets
 * time stamps. A failed step, or running out of memory, ends in one error message and no bytes.
 */
#include "core/exchange/ankipackagewriter.h"

#include "core/exchange/ankipackagemessages.h"
#include "core/exchange/htmltext.h"
#include "core/exchange/sqlitedatabase.h"
#include "core/exchange/sqlitestatement.h"
#include "core/exchange/zipwriter.h"

#include "core/database/subcategoryprefix.h"
#include "core/database/termlines.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <new>

namespace AnkiPackageWriter {

namespace {

// The INSERT statements further down name no columns, so the order and number of columns here must
// match their values: 11 for notes, 18 for cards, 13 for col. `sfld` is declared integer but
// receives the term: SQLite keeps text there as text unless it reads as a number.
const char Schema[] = R"(
CREATE TABLE col (
    id integer PRIMARY KEY, crt integer NOT NULL, mod integer NOT NULL, scm integer NOT NULL,
    ver integer NOT NULL, dty integer NOT NULL, usn integer NOT NULL, ls integer NOT NULL,
    conf text NOT NULL, models text NOT NULL, decks text NOT NULL, dconf text NOT NULL,
    tags text NOT NULL);
CREATE TABLE notes (
    id integer PRIMARY KEY, guid text NOT NULL, mid integer NOT NULL, mod integer NOT NULL,
    usn integer NOT NULL, tags text NOT NULL, flds text NOT NULL, sfld integer NOT NULL,
    csum integer NOT NULL, flags integer NOT NULL, data text NOT NULL);
CREATE TABLE cards (
    id integer PRIMARY KEY, nid integer NOT NULL, did integer NOT NULL, ord integer NOT NULL,
    mod integer NOT NULL, usn integer NOT NULL, type integer NOT NULL, queue integer NOT NULL,
    due integer NOT NULL, ivl integer NOT NULL, factor integer NOT NULL, reps integer NOT NULL,
    lapses integer NOT NULL, left integer NOT NULL, odue integer NOT NULL, odid integer NOT NULL,
    flags integer NOT NULL, data text NOT NULL);
CREATE TABLE revlog (
    id integer PRIMARY KEY, cid integer NOT NULL, usn integer NOT NULL, ease integer NOT NULL,
    ivl integer NOT NULL, lastIvl integer NOT NULL, factor integer NOT NULL, time integer NOT NULL,
    type integer NOT NULL);
CREATE TABLE graves (usn integer NOT NULL, oid integer NOT NULL, type integer NOT NULL);
CREATE INDEX ix_notes_usn ON notes (usn);
CREATE INDEX ix_cards_usn ON cards (usn);
CREATE INDEX ix_revlog_usn ON revlog (usn);
CREATE INDEX ix_cards_nid ON cards (nid);
CREATE INDEX ix_cards_sched ON cards (did, queue, due);
CREATE INDEX ix_revlog_cid ON revlog (cid);
CREATE INDEX ix_notes_csum ON notes (csum);
)";

// The name is also hashed into the note type's id, so changing it makes a different note type, not
// a renamed one.
const QString NoteTypeName = QStringLiteral("Vocabrix Basic");
const QString DefaultDeckName = QStringLiteral("Default");
// Cannot collide with the other decks, whose ids come from StableIds and start at
// 1,000,000,000,000.
constexpr qint64 DefaultDeckId = 1;
// Decks refer to their options by this id, so it must stay the key under which optionsJson() is
// stored in `dconf`.
constexpr qint64 OptionsId = 1;

QByteArray sha1(const QString &text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1);
}

// Reads the first eight bytes, most significant first, so the digest must hold at least eight;
// SHA-1 gives 20. The cast to quint8 matters where char is signed: a byte of 0xFF would otherwise
// widen to all ones and overwrite the bits already gathered.
quint64 leading64(const QByteArray &digest)
{
    quint64 value = 0;
    for (int i = 0; i < 8; ++i)
        value = value << 8 | quint8(digest[i]);
    return value;
}

// Ids that look like Anki's own (milliseconds since 1970, here from 2001 to 2033), the same for
// the same text, and never taken twice in one package.
class StableIds
{
public:
    qint64 take(const QString &text)
    {
        constexpr quint64 Start = 1'000'000'000'000;
        // The remainder is at most 999,999,999,999, so the sum lies between 1,000,000,000,000 and
        // 1,999,999,999,999. If that id is taken, the next free one above it is used, which makes
        // the result depend on the order of the calls in that rare case.
        auto id = qint64(Start + leading64(sha1(text)) % Start);
        while (m_taken.contains(id))
            ++id;
        m_taken.insert(id);
        return id;
    }

private:
    QSet<qint64> m_taken;
};

// Anki's guids: 64 bits in base 91.
QString guidOf(const QByteArray &digest)
{
    static const char Digits[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&()*+,-./:;<=>?@[]^_`{|}~";
    quint64 value = leading64(digest);
    QString guid;
    // The loop runs at least once, so a value of 0 still gives one digit, "a". Digits come out
    // lowest first and are therefore prepended: 92 leaves 1, then 1 again, and becomes "bb".
    do {
        guid.prepend(QLatin1Char(Digits[value % 91]));
        value /= 91;
    } while (value != 0);
    return guid;
}

// The checksum Anki keeps of a note's first field as text, to find duplicates.
qint64 checksumOf(const QString &text)
{
    // The shift keeps the first four bytes of the digest, so the result is between 0 and
    // 4,294,967,295 and cannot turn negative in a qint64.
    return qint64(leading64(sha1(text)) >> 32);
}

QJsonObject deckJson(qint64 id, const QString &name, qint64 seconds)
{
    const QJsonArray today{0, 0};
    return QJsonObject{
        {"id", id},           {"name", name},        {"mod", seconds},     {"usn", -1},
        {"lrnToday", today},  {"revToday", today},   {"newToday", today},  {"timeToday", today},
        {"collapsed", false}, {"browserCollapsed", false}, {"desc", ""},   {"dyn", 0},
        {"conf", OptionsId},  {"extendNew", 0},      {"extendRev", 0},
    };
}

// `order` must equal the field's index in the note type's list, which is also its place among the
// values joined by 0x1F in a note's `flds`.
QJsonObject fieldJson(const QString &name, int order)
{
    return QJsonObject{{"name", name}, {"ord", order},  {"sticky", false}, {"rtl", false},
                       {"font", "Arial"}, {"size", 20}, {"media", QJsonArray()}};
}

// The card template names its fields in text, so "{{Term}}" and "{{Definition}}" must match the
// names given to fieldJson(). `sortf` and the entry in `req` both point to field 0, the term,
// which is also what the notes store in `sfld` and hash into `csum`.
QJsonObject noteTypeJson(qint64 id, qint64 deck, qint64 seconds)
{
    const QJsonObject card{
        {"name", "Card 1"},
        {"ord", 0},
        {"qfmt", "{{Term}}"},
        {"afmt", "{{FrontSide}}\n\n<hr id=answer>\n\n{{Definition}}"},
        {"bqfmt", ""},
        {"bafmt", ""},
        {"did", QJsonValue::Null},
        {"bfont", ""},
        {"bsize", 0},
    };
    return QJsonObject{
        {"id", id},
        {"name", NoteTypeName},
        {"type", 0},
        {"mod", seconds},
        {"usn", -1},
        {"sortf", 0},
        {"did", deck},
        {"tmpls", QJsonArray{card}},
        {"flds", QJsonArray{fieldJson("Term", 0), fieldJson("Definition", 1)}},
        {"css", ".card {\n font-family: arial;\n font-size: 20px;\n text-align: center;\n color: black;\n"
                " background-color: white;\n}\n"},
        {"latexPre", "\\documentclass[12pt]{article}\n\\special{papersize=3in,5in}\n\\usepackage[utf8]{inputenc}\n"
                     "\\usepackage{amssymb,amsmath}\n\\pagestyle{empty}\n\\setlength{\\parindent}{0in}\n"
                     "\\begin{document}\n"},
        {"latexPost", "\\end{document}"},
        {"latexsvg", false},
        {"req", QJsonArray{QJsonArray{0, "any", QJsonArray{0}}}},
        {"tags", QJsonArray()},
        {"vers", QJsonArray()},
    };
}

// The study options shared by all the decks written here. They are constants and take nothing from
// the database being exported.
QJsonObject optionsJson()
{
    return QJsonObject{
        {"id", OptionsId},
        {"name", "Default"},
        {"mod", 0},
        {"usn", 0},
        {"maxTaken", 60},
        {"autoplay", true},
        {"timer", 0},
        {"replayq", true},
        {"dyn", false},
        {"new", QJsonObject{{"delays", QJsonArray{1, 10}},
                            {"ints", QJsonArray{1, 4, 0}},
                            {"initialFactor", 2500},
                            {"order", 1},
                            {"perDay", 20},
                            {"bury", false},
                            {"separate", true}}},
        {"rev", QJsonObject{{"perDay", 200},
                            {"ease4", 1.3},
                            {"ivlFct", 1},
                            {"maxIvl", 36500},
                            {"hardFactor", 1.2},
                            {"bury", false},
                            {"minSpace", 1},
                            {"fuzz", 0.05}}},
        {"lapse", QJsonObject{{"delays", QJsonArray{10}},
                              {"mult", 0},
                              {"minInt", 1},
                              {"leechFails", 8},
                              {"leechAction", 1}}},
    };
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Gives the bytes of the finished SQLite file, or nothing as soon as one statement fails; a
// half-filled collection is not returned.
std::optional<QByteArray> collectionOf(const TermDatabase &db, const QDateTime &exportTime)
{
    SqliteDatabase collection;
    // The order counts: the tables must exist before rows go in, and BEGIN puts the rows into a
    // single transaction, so SQLite does not commit after each insert.
    if (!collection.openEmpty() || !collection.execute(Schema) || !collection.execute("BEGIN"))
        return std::nullopt;

    const qint64 seconds = exportTime.toSecsSinceEpoch();
    const qint64 milliseconds = exportTime.toMSecsSinceEpoch();
    // The trimmed description names the deck and also goes into the guids and the ids of decks and
    // notes. A blank one falls back to a fixed name, so none of them is built on an empty deck
    // name.
    QString topDeck = db.DatabaseDescription.trimmed();
    if (topDeck.isEmpty())
        topDeck = QStringLiteral("Vocabrix");

    StableIds ids;
    const qint64 noteType = ids.take(QStringLiteral("note type\x1f") + NoteTypeName);
    QHash<QString, qint64> decks;
    // Finds or creates the deck of a class. "::" is Anki's separator between deck levels, so class
    // "Verbs" under "French" gives "French::Verbs". An id is taken only on the first request for a
    // name; later requests return the same one.
    const auto deckOf = [&](const QString &className) {
        const QString name = className.isEmpty() ? topDeck : topDeck + QStringLiteral("::") + className;
        auto deck = decks.constFind(name);
        if (deck == decks.cend())
            deck = decks.insert(name, ids.take(QStringLiteral("deck\x1f") + name));
        return *deck;
    };
    // Makes the top deck even if every term has a class, and takes its id before those of the
    // sub-decks.
    deckOf(QString());

    // Only this starting id is reserved. The notes use the numbers after it, unknown to `ids`,
    // which does no harm because note ids need to be unique only within their own table.
    const qint64 firstNote = ids.take(QStringLiteral("notes\x1f") + topDeck);
    // The seven parameters are id, guid, mid, mod, flds, sfld and csum. The statement is reused
    // for each term, and all seven are bound anew each time.
    SqliteStatement note(collection, "INSERT INTO notes VALUES (?, ?, ?, ?, -1, '', ?, ?, ?, 0, '')");
    // The five parameters are id, nid, did, mod and due. The zeros for type and queue make it a
    // new card, without a review history.
    SqliteStatement card(collection, "INSERT INTO cards VALUES (?, ?, ?, 0, ?, -1, 0, 0, ?, 0, 0, 0, 0, 0, 0, 0, 0, '')");
    QSet<QString> guids;
    // Terms are counted from 1 up to and including TermCount; slot 0 is not read.
    for (int t = 1; t <= db.TermCount; ++t) {
        const TermRecord &term = db.TermTable[t];
        // The 0x1F between the parts keeps class "ab" with term "c" apart from class "a" with term
        // "bc".
        const QString key = topDeck + QChar(0x1F) + term.Class + QChar(0x1F) + term.Term;
        // Two terms of one name in one class are two notes.
        QString text = key;
        // The first of several equal terms keeps the plain key, the second gets "2" appended, the
        // third "3". Swapping equal terms in the table therefore swaps their guids.
        for (int repeat = 2; guids.contains(guidOf(sha1(text))); ++repeat)
            text = key + QChar(0x1F) + QString::number(repeat);
        const QString guid = guidOf(sha1(text));
        guids.insert(guid);

        QStringList facts;
        // The prefix comes off before escaping, and escaping comes before the join, so the "<br>"
        // between facts stays markup while a "<" within a fact is shown as text.
        for (QStringView fact : writtenFacts(term))
            facts.append(HtmlText::escaped(SubcategoryPrefix::factText(fact)));
        // Anki knows a note again by its guid; the ids keep the database's order, which is the
        // order an import of the package reads the notes in.
        const qint64 noteId = firstNote + t;
        note.bind(1, noteId);
        note.bind(2, guid);
        note.bind(3, noteType);
        note.bind(4, seconds);
        // 0x1F separates the two fields in `flds`. The term is escaped here because fields are
        // HTML, while `sfld` and the checksum below take it as plain text.
        note.bind(5, HtmlText::escaped(term.Term) + QChar(0x1F) + facts.join(QLatin1String("<br>")));
        note.bind(6, term.Term);
        note.bind(7, checksumOf(term.Term));
        // A note has just one card, so the card can share the note's id.
        card.bind(1, noteId);
        card.bind(2, noteId);
        // May add a deck to `decks`, which is why the deck list is put together only after this
        // loop.
        card.bind(3, deckOf(term.Class));
        card.bind(4, seconds);
        // For a new card, `due` is its place in the queue of new cards, so they come up in the
        // order of the terms.
        card.bind(5, qint64(t));
        if (!note.run() || !card.run())
            return std::nullopt;
    }

    // Deck 1 is listed although no card here goes into it, since the configuration below names it
    // as the current and active deck.
    QJsonObject deckList{{QString::number(DefaultDeckId), deckJson(DefaultDeckId, DefaultDeckName, seconds)}};
    for (auto it = decks.cbegin(); it != decks.cend(); ++it)
        deckList.insert(QString::number(*it), deckJson(*it, it.key(), seconds));
    // `nextPos` follows the last `due` given out: with 50 terms the cards hold 1 to 50 and the
    // next position is 51.
    const QJsonObject configuration{
        {"activeDecks", QJsonArray{DefaultDeckId}}, {"curDeck", DefaultDeckId}, {"newSpread", 0},
        {"collapseTime", 1200},  {"timeLim", 0},  {"estTimes", true},       {"dueCounts", true},
        {"curModel", QString::number(noteType)},  {"nextPos", db.TermCount + 1}, {"sortType", "noteFld"},
        {"sortBackwards", false}, {"addToCur", true},
    };
    SqliteStatement col(collection, "INSERT INTO col VALUES (1, ?, ?, ?, 11, 0, 0, 0, ?, ?, ?, ?, '{}')");
    // Rounds down to midnight UTC: 1,700,000,000 leaves 80,000 and gives 1,699,920,000. This
    // column counts seconds, the next two milliseconds.
    col.bind(1, seconds - seconds % 86400);
    col.bind(2, milliseconds);
    col.bind(3, milliseconds);
    col.bind(4, QString::fromUtf8(compact(configuration)));
    // The map's key repeats the id inside the object, so both must come from the same variable.
    // The top deck already exists, so deckOf() adds nothing here.
    col.bind(5, QString::fromUtf8(compact({{QString::number(noteType), noteTypeJson(noteType, deckOf(QString()), seconds)}})));
    col.bind(6, QString::fromUtf8(compact(deckList)));
    col.bind(7, QString::fromUtf8(compact({{QString::number(OptionsId), optionsJson()}})));
    // The commit has to come before the bytes are taken, so that the image holds the finished
    // rows.
    if (!col.run() || !collection.execute("COMMIT"))
        return std::nullopt;
    return collection.serialized();
}

}

ExportResult write(const TermDatabase &db, const QDateTime &exportTime)
{
    ExportResult result;
    // Memory can run out in building the collection as well as in zipping it, so the try covers
    // both.
    try {
        const std::optional<QByteArray> collection = collectionOf(db, exportTime);
        std::optional<QByteArray> package;
        if (collection) {
            ZipWriter zip;
            zip.add(QStringLiteral("collection.anki2"), *collection);
            zip.add(QStringLiteral("media"), QByteArrayLiteral("{}"));
            package = zip.finish(exportTime);
        }
        // `package` is also empty when there was no collection to zip, so this one test covers
        // both failures.
        if (package)
            result.bytes = std::move(*package);
        else
            result.error = AnkiPackageMessages::notBuilt();
    } catch (const std::bad_alloc &) {
        result.error = AnkiPackageMessages::notBuilt();
    }
    return result;
}

}
