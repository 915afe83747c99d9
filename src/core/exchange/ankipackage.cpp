#include "core/exchange/ankipackage.h"

#include "core/exchange/ankicollection.h"
#include "core/exchange/ankipackagemessages.h"
#include "core/exchange/ankiprotobuf.h"
#include "core/exchange/clozetext.h"
#include "core/exchange/exchangemessages.h"
#include "core/exchange/htmltext.h"
#include "core/exchange/importedterms.h"
#include "core/exchange/zipreader.h"
#include "core/exchange/zstddecoder.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <new>
#include <variant>

namespace AnkiPackage {

namespace {

// The package version of the current layout in its "meta" member.
constexpr quint64 CurrentVersion = 3;
// The "meta" member is a few bytes.
constexpr qint64 MostMetaBytes = qint64(1) << 20;
// A review's id is its time in milliseconds, which 44 bits hold until the year 2527; the bits
// above them in its event id come from its note.
constexpr int ReviewTimeBits = 44;
constexpr qint64 LatestReviewTime = (qint64(1) << ReviewTimeBits) - 1;

struct Layout
{
    const char *collection;
    // The current layout compresses the collection, the media list and the media with zstd.
    bool compressed;
};

constexpr Layout Current{"collection.anki21b", true};
constexpr Layout Legacy2{"collection.anki21", false};
constexpr Layout Legacy1{"collection.anki2", false};

ImportResult failure(const QString &message)
{
    ImportResult result;
    result.error = message;
    return result;
}

// The layout "meta" names, else the newest collection the package holds; an error message when
// the package has neither.
std::variant<Layout, QString> layoutOf(const ZipReader &zip, const QString &path)
{
    if (zip.contains("meta")) {
        const ZipReader::Member meta = zip.read("meta", MostMetaBytes);
        if (meta.status != ZipReader::Status::Read)
            return AnkiPackageMessages::damaged(path, QStringLiteral("meta"));
        const std::optional<quint64> version = AnkiProtobuf::packageVersion(meta.bytes);
        if (!version)
            return AnkiPackageMessages::damaged(path, QStringLiteral("meta"));
        if (*version > CurrentVersion)
            return AnkiPackageMessages::newerPackage(path, *version);
        if (*version == 3)
            return Current;
        if (*version == 2)
            return Legacy2;
        if (*version == 1)
            return Legacy1;
    }
    for (const Layout &layout : {Current, Legacy2, Legacy1}) {
        if (zip.contains(layout.collection))
            return layout;
    }
    return AnkiPackageMessages::noCollection(path);
}

// A member unpacked, and decompressed in the current layout; an error message when it cannot be.
std::variant<QByteArray, QString> unpacked(const ZipReader &zip, const char *name, bool compressed,
                                           const QString &path)
{
    ZipReader::Member member = zip.read(name, MostBytes);
    const QString memberName = QString::fromLatin1(name);
    switch (member.status) {
    case ZipReader::Status::Read:
        break;
    case ZipReader::Status::Missing:
        return AnkiPackageMessages::noCollection(path);
    case ZipReader::Status::TooLarge:
        return AnkiPackageMessages::tooLarge(path, memberName);
    case ZipReader::Status::Damaged:
        return AnkiPackageMessages::damaged(path, memberName);
    }
    if (!compressed)
        return std::move(member.bytes);
    ZstdDecoder::Result decoded = ZstdDecoder::decompress(member.bytes, MostBytes);
    switch (decoded.status) {
    case ZstdDecoder::Status::Decoded:
        break;
    case ZstdDecoder::Status::TooLarge:
        return AnkiPackageMessages::tooLarge(path, memberName);
    case ZstdDecoder::Status::Damaged:
        return AnkiPackageMessages::damaged(path, memberName);
    }
    return std::move(decoded.bytes);
}

// Whether a media file of that name would be written outside the media folder.
bool leadsOut(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return true;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && name[i] != QLatin1Char('/') && name[i] != QLatin1Char('\\'))
            continue;
        if (QStringView(name).sliced(start, i - start) == u"..")
            return true;
        start = i + 1;
    }
    return false;
}

// The report's lines about the media: how many, and names that would lead out of their folder.
QStringList mediaReport(const ZipReader &zip, bool compressed, const QString &path)
{
    if (!zip.contains("media"))
        return {};
    std::optional<QStringList> names;
    const std::variant<QByteArray, QString> list = unpacked(zip, "media", compressed, path);
    if (const QByteArray *bytes = std::get_if<QByteArray>(&list)) {
        if (compressed) {
            names = AnkiProtobuf::mediaNames(*bytes);
        } else {
            // {"0": "name.jpg", ...}: the member named "0" holds the file "name.jpg".
            const QJsonDocument document = QJsonDocument::fromJson(*bytes);
            if (document.isObject()) {
                names.emplace();
                const QJsonObject map = document.object();
                for (auto it = map.constBegin(); it != map.constEnd(); ++it)
                    names->append(it.value().toString());
            }
        }
    }
    if (!names)
        return {AnkiPackageMessages::mediaListUnreadable()};
    QStringList report;
    if (!names->isEmpty())
        report.append(AnkiPackageMessages::mediaLeftOut(names->size()));
    qsizetype leading = 0;
    QString first;
    for (const QString &name : *names) {
        if (leadsOut(name) && leading++ == 0)
            first = name;
    }
    if (leading > 0)
        report.append(AnkiPackageMessages::mediaNameLeadsOut(first, leading));
    return report;
}

// "[sound:name.mp3]" plays a media file; without the media it is no text of the note.
QString withoutSounds(const QString &field)
{
    if (!field.contains(u"[sound:"))
        return field;
    QString text;
    qsizetype from = 0;
    while (true) {
        const qsizetype start = field.indexOf(u"[sound:", from);
        const qsizetype end = start < 0 ? -1 : field.indexOf(QLatin1Char(']'), start);
        if (end < 0)
            break;
        text.append(QStringView(field).sliced(from, start - from));
        from = end + 1;
    }
    text.append(QStringView(field).sliced(from));
    return text;
}

QString fieldText(const QString &field, bool cloze)
{
    const QString sounds = withoutSounds(field);
    return HtmlText::plainText(cloze ? ClozeText::answers(sounds) : sounds);
}

// Where the history of a note's cards goes.
struct NoteTerm
{
    QString className;
    QString term;
    int termNumber = 0;
    // The high bits of its reviews' event ids: 20 bits of the SHA-1 of the note's guid, which
    // stays with the note from one export of it to the next.
    quint64 idBits = 0;
};

quint64 idBitsOf(const QString &guid)
{
    const QByteArray digest = QCryptographicHash::hash(guid.toUtf8(), QCryptographicHash::Sha1);
    const quint64 bits = quint64(quint8(digest[0])) << 12 | quint64(quint8(digest[1])) << 4 | quint64(quint8(digest[2])) >> 4;
    return bits << ReviewTimeBits;
}

ImportResult readPackage(const ZipReader &zip, const QString &path, const Options &options)
{
    const std::variant<Layout, QString> layout = layoutOf(zip, path);
    if (const QString *error = std::get_if<QString>(&layout))
        return failure(*error);
    const Layout &chosen = std::get<Layout>(layout);
    std::variant<QByteArray, QString> image = unpacked(zip, chosen.collection, chosen.compressed, path);
    if (const QString *error = std::get_if<QString>(&image))
        return failure(*error);

    AnkiCollection collection;
    if (!collection.open(std::move(std::get<QByteArray>(image))))
        return failure(AnkiPackageMessages::unreadableCollection(path, collection.errorText()));

    // Each note's first card, which gives its deck, and the note of every card.
    QHash<qint64, AnkiCollection::Card> firstCards;
    QHash<qint64, qint64> noteOfCard;
    const bool cardsRead = collection.readCards([&](const AnkiCollection::Card &card) {
        noteOfCard.insert(card.id, card.note);
        auto first = firstCards.find(card.note);
        if (first == firstCards.end())
            firstCards.insert(card.note, card);
        else if (card.order < first->order)
            *first = card;
    });
    if (!cardsRead)
        return failure(AnkiPackageMessages::unreadableCollection(path, collection.errorText()));

    ImportedTerms terms(ImportedTerms::Records::Notes, ImportedTerms::Facts::Plain, options.fallbackClass);
    QHash<qint64, NoteTerm> termOfNote;
    int number = 0;
    const bool notesRead = collection.readNotes([&](const AnkiCollection::Note &note) {
        ++number;
        terms.beginRecord(number);
        // Past the limit a note is only counted.
        if (terms.full()) {
            terms.finishRecord({}, std::nullopt);
            return true;
        }
        const AnkiCollection::NoteType type = collection.noteType(note.noteType);
        const qsizetype termField = type.sortField < note.fields.size() ? qsizetype(type.sortField) : 0;
        QString term;
        for (qsizetype i = 0; i < note.fields.size(); ++i) {
            QString text = fieldText(note.fields[i], type.cloze);
            if (i == termField)
                term = std::move(text);
            else if (!text.isEmpty())
                terms.addFacts(std::move(text));
        }
        const QString tags = note.tags.simplified();
        if (options.tagsAsFact && !tags.isEmpty())
            terms.addFacts(tags);
        std::optional<QString> className;
        if (const auto card = firstCards.constFind(note.id); card != firstCards.cend()) {
            const QString deck = collection.deckName(card->deck);
            if (!deck.trimmed().isEmpty())
                className = deck;
        }
        if (note.fieldsLeftOut)
            terms.report(AnkiPackageMessages::fieldsLeftOut(terms.where(number), AnkiCollection::MostFields));
        const int before = terms.database().TermCount;
        terms.finishRecord(std::move(term), className);
        if (terms.database().TermCount > before) {
            const TermRecord &taken = terms.database().TermTable[terms.database().TermCount];
            termOfNote.insert(note.id, {taken.Class, taken.Term, terms.database().TermCount, idBitsOf(note.guid)});
        }
        return true;
    });
    if (!notesRead)
        return failure(AnkiPackageMessages::unreadableCollection(path, collection.errorText()));

    // The term of each card of a note taken.
    QHash<qint64, const NoteTerm *> termOfCard;
    for (auto card = noteOfCard.cbegin(); card != noteOfCard.cend(); ++card) {
        if (const auto term = termOfNote.constFind(*card); term != termOfNote.cend())
            termOfCard.insert(card.key(), &*term);
    }
    QList<ImportedReview> reviews;
    const bool reviewsRead = collection.readReviews([&](const AnkiCollection::Review &review) {
        // Kinds 4 (manual) and 5 (rescheduled) change a due date without an answer.
        if (review.type < 0 || review.type > 3 || review.ease < 1 || review.ease > 4)
            return;
        // The id is the review's time: a damaged log may hold ids that are no time.
        if (review.id <= 0 || review.id > LatestReviewTime)
            return;
        const NoteTerm *term = termOfCard.value(review.card);
        if (!term)
            return;
        reviews.append({term->className, term->term, term->termNumber, review.id, int(review.ease),
                        std::max<qint64>(review.answerMs, 0), term->idBits | quint64(review.id)});
    });
    if (!reviewsRead)
        return failure(AnkiPackageMessages::unreadableCollection(path, collection.errorText()));
    // The log comes in the order of its ids, which are the reviews' times, each once, unless it
    // is damaged.
    std::sort(reviews.begin(), reviews.end(), [](const ImportedReview &a, const ImportedReview &b) {
        return a.timeMs != b.timeMs ? a.timeMs < b.timeMs : a.counter < b.counter;
    });
    reviews.erase(std::unique(reviews.begin(), reviews.end(),
                              [](const ImportedReview &a, const ImportedReview &b) { return a.counter == b.counter; }),
                  reviews.end());

    for (const QString &line : mediaReport(zip, chosen.compressed, path))
        terms.report(line);
    ImportResult result = terms.take(options.description, TextEncoding::Utf8);
    result.reviews = std::move(reviews);
    return result;
}

ImportResult guarded(const QString &path, const std::function<ImportResult()> &read)
{
    try {
        return read();
    } catch (const std::bad_alloc &) {
        return failure(AnkiPackageMessages::outOfMemory(path));
    }
}

}

ImportResult readFile(const QString &path, const Options &options)
{
    return guarded(path, [&] {
        ZipReader zip;
        if (!zip.openFile(path))
            return failure(QFileInfo(path).isFile() ? AnkiPackageMessages::notZip(path)
                                                    : ExchangeMessages::readFailed(path));
        return readPackage(zip, path, options);
    });
}

ImportResult readBytes(const QByteArray &bytes, const QString &path, const Options &options)
{
    return guarded(path, [&] {
        ZipReader zip;
        if (!zip.openBytes(bytes))
            return failure(AnkiPackageMessages::notZip(path));
        return readPackage(zip, path, options);
    });
}

}
