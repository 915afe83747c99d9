/*
 * Reads an Anki collection from a database image held in memory. open must succeed first: it picks
 * the schema and fills the note type and deck tables that noteType and deckName look up. The three
 * read methods then stream rows to a callback instead of gathering them. Failures go through
 * failed, which keeps the text for errorText.
 */
#include "core/exchange/ankicollection.h"

#include "core/exchange/ankiprotobuf.h"
#include "core/exchange/sqlitestatement.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Schema 18 separates the levels of a deck's name with U+001F, the legacy schema with "::".
QString lastLevel(const QString &name, QStringView separator)
{
    // "Languages::French::Verbs" gives "Verbs"; a name without the separator is returned whole.
    const qsizetype at = name.lastIndexOf(separator);
    return at < 0 ? name : name.sliced(at + separator.size());
}

std::optional<QJsonObject> jsonObject(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// The fields, separated by U+001F.
void splitFields(const QString &text, AnkiCollection::Note &note)
{
    // The caller reuses one note for all rows, so what the last row left must go first. Empty
    // fields count: "a", two separators and "b" make three fields, and an empty text makes one.
    note.fields.clear();
    note.fieldsLeftOut = false;
    qsizetype start = 0;
    while (true) {
        // Tested before a further field is added, so a note of exactly MostFields fields returns
        // below without the flag, and one more field sets it.
        if (note.fields.size() == AnkiCollection::MostFields) {
            note.fieldsLeftOut = true;
            return;
        }
        const qsizetype end = text.indexOf(QChar(0x1F), start);
        note.fields.append(text.sliced(start, (end < 0 ? text.size() : end) - start));
        if (end < 0)
            return;
        start = end + 1;
    }
}

}

// The false result lets callers report and leave in one return statement.
bool AnkiCollection::failed(const QString &why)
{
    m_error = why;
    return false;
}

bool AnkiCollection::open(QByteArray image)
{
    // Cleared so that a second open does not mix in the names of the collection before.
    m_noteTypes.clear();
    m_deckNames.clear();
    if (!m_database.openImage(std::move(image)))
        return failed(m_database.errorText());
    if (!m_database.hasTable("notes") || !m_database.hasTable("cards"))
        return failed(QStringLiteral("it has no table of notes and cards"));
    // Both tables are needed for the newer schema; with just one of them the structure is read
    // from col.
    if (m_database.hasTable("notetypes") && m_database.hasTable("decks"))
        return readStructure();
    return readLegacyStructure();
}

bool AnkiCollection::readLegacyStructure()
{
    if (!m_database.hasTable("col"))
        return failed(QStringLiteral("it has neither note types nor decks"));
    SqliteStatement col(m_database, "SELECT models, decks FROM col ORDER BY id LIMIT 1");
    // No row has two causes: the statement failed, and the database has the reason, or it ran and
    // the table is empty.
    if (!col.next())
        return failed(col.failed() || !col.valid() ? m_database.errorText() : QStringLiteral("its table col is empty"));
    const std::optional<QJsonObject> models = jsonObject(col.bytes(0));
    const std::optional<QJsonObject> decks = jsonObject(col.bytes(1));
    if (!models || !decks)
        return failed(QStringLiteral("its note types or decks are no JSON"));
    for (auto it = models->constBegin(); it != models->constEnd(); ++it) {
        const QJsonObject model = it.value().toObject();
        NoteType type;
        // A missing key reads as 0, which makes a standard note type sorted by its first field.
        type.cloze = model.value(QLatin1String("type")).toInteger() == 1;
        type.sortField = model.value(QLatin1String("sortf")).toInteger();
        // The JSON keys are the ids in decimal text, turned into numbers to match the mid column
        // of the notes.
        m_noteTypes.insert(it.key().toLongLong(), type);
    }
    for (auto it = decks->constBegin(); it != decks->constEnd(); ++it) {
        const QString name = it.value().toObject().value(QLatin1String("name")).toString();
        m_deckNames.insert(it.key().toLongLong(), lastLevel(name, u"::"));
    }
    return true;
}

bool AnkiCollection::readStructure()
{
    SqliteStatement types(m_database, "SELECT id, config FROM notetypes");
    while (types.next()) {
        NoteType type;
        // A configuration that does not decode leaves a standard note type sorted by its
        // first field.
        if (const std::optional<AnkiProtobuf::NotetypeConfig> config = AnkiProtobuf::notetypeConfig(types.bytes(1))) {
            type.cloze = config->cloze;
            // The stored number is unsigned and may exceed qint64. Capped, it cannot turn negative
            // and pass the importer's test for being below the field count; a value too large
            // falls back to the first field there.
            type.sortField = qint64(std::min<quint64>(config->sortField, quint64(INT_MAX)));
        }
        m_noteTypes.insert(types.integer(0), type);
    }
    // next() returns false at the last row and on an error alike, so the loop's end alone does not
    // prove that everything was read.
    if (!types.valid() || types.failed())
        return failed(m_database.errorText());
    SqliteStatement decks(m_database, "SELECT id, name FROM decks");
    while (decks.next())
        m_deckNames.insert(decks.integer(0), lastLevel(decks.text(1), u"\x1f"));
    if (!decks.valid() || decks.failed())
        return failed(m_database.errorText());
    return true;
}

bool AnkiCollection::readNotes(const std::function<bool(const Note &)> &each)
{
    SqliteStatement notes(m_database, "SELECT id, guid, mid, tags, flds FROM notes ORDER BY id");
    // One object serves every row: the reference given to the callback holds this note just until
    // the callback returns, and whatever is kept must be copied.
    Note note;
    while (notes.next()) {
        note.id = notes.integer(0);
        note.guid = notes.text(1);
        note.noteType = notes.integer(2);
        note.tags = notes.text(3);
        splitFields(notes.text(4), note);
        // Stopping early is the callback's wish and no failure, hence true.
        if (!each(note))
            return true;
    }
    if (!notes.valid() || notes.failed())
        return failed(m_database.errorText());
    return true;
}

bool AnkiCollection::readCards(const std::function<void(const Card &)> &each)
{
    // The package import replaces a note's first card just for a lower ord, so with this order the
    // lower id wins a tie.
    SqliteStatement cards(m_database, "SELECT id, nid, ord, did, odid FROM cards ORDER BY id");
    Card card;
    while (cards.next()) {
        card.id = cards.integer(0);
        card.note = cards.integer(1);
        card.order = cards.integer(2);
        const qint64 originalDeck = cards.integer(4);
        // With did 1700 and odid 5 the card counts for deck 5; with odid 0 it counts for deck
        // 1700.
        card.deck = originalDeck != 0 ? originalDeck : cards.integer(3);
        each(card);
    }
    if (!cards.valid() || cards.failed())
        return failed(m_database.errorText());
    return true;
}

bool AnkiCollection::readReviews(const std::function<void(const Review &)> &each)
{
    // A collection without a review log has no history to give.
    if (!m_database.hasTable("revlog"))
        return true;
    SqliteStatement reviews(m_database, "SELECT id, cid, ease, time, type FROM revlog ORDER BY id");
    Review review;
    // Rows are passed on as stored; the package import sorts out kinds, answers and times it
    // cannot use.
    while (reviews.next()) {
        review.id = reviews.integer(0);
        review.card = reviews.integer(1);
        review.ease = reviews.integer(2);
        review.answerMs = reviews.integer(3);
        review.type = reviews.integer(4);
        each(review);
    }
    if (!reviews.valid() || reviews.failed())
        return failed(m_database.errorText());
    return true;
}
