#include "core/exchange/kvtmldocument.h"

#include "core/exchange/exchangemessages.h"
#include "core/exchange/importedterms.h"

#include "core/database/subcategoryprefix.h"
#include "core/database/termlines.h"
#include "core/database/textcodec.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <limits>

namespace KvtmlDocument {

namespace {

struct Entry
{
    std::optional<QString> term;
    QStringList facts;
    // The lesson that holds it, once the lessons are read.
    std::optional<QString> lesson;
    // KVTML 2 names its lessons' entries by id, the first version its entries' lesson by number.
    QString id;
    QString oldLesson;
};

// The innermost lesson found so far for an entry.
struct Membership
{
    int depth = 0;
    QString name;
};

// Lessons nested deeper are passed over, so that no file can exhaust the stack.
constexpr int MaxLessonDepth = 200;

class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : m_xml(bytes) {}
    explicit Reader(const QString &text) : m_xml(text) {}

    // False with error() set when the bytes are not well-formed KVTML.
    bool run()
    {
        if (!m_xml.readNextStartElement())
            return false;
        if (m_xml.name() != QLatin1String("kvtml")) {
            m_error = ExchangeMessages::notKvtml(
                QStringLiteral("its root element is <%1>, not <kvtml>").arg(m_xml.name()), m_xml.lineNumber());
            return false;
        }
        title = m_xml.attributes().value(QLatin1String("title")).toString();
        while (m_xml.readNextStartElement()) {
            const QStringView name = m_xml.name();
            if (name == QLatin1String("information"))
                readInformation();
            else if (name == QLatin1String("entries"))
                readEntries();
            else if (name == QLatin1String("lessons"))
                readLessons();
            else if (name == QLatin1String("e"))
                readOldEntry();
            else if (name == QLatin1String("lesson"))
                readOldLesson();
            else
                m_xml.skipCurrentElement();
        }
        // What follows the root element must be well-formed too.
        while (!m_xml.atEnd())
            m_xml.readNext();
        if (m_xml.hasError()) {
            m_error = ExchangeMessages::notKvtml(m_xml.errorString(), m_xml.lineNumber());
            return false;
        }
        for (Entry &entry : entries) {
            if (const auto found = m_lessonOf.constFind(entry.id); !entry.id.isNull() && found != m_lessonOf.cend())
                entry.lesson = found->name;
            else if (const auto old = m_oldLessons.constFind(entry.oldLesson); old != m_oldLessons.cend())
                entry.lesson = *old;
        }
        return true;
    }

    QString error() const
    {
        return m_error.isEmpty() ? ExchangeMessages::notKvtml(m_xml.errorString(), m_xml.lineNumber()) : m_error;
    }

    QString title;
    QList<Entry> entries;

private:
    QString text() { return m_xml.readElementText(QXmlStreamReader::IncludeChildElements); }

    void readInformation()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("title"))
                title = text();
            else
                m_xml.skipCurrentElement();
        }
    }

    void readEntries()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("entry"))
                readEntry();
            else
                m_xml.skipCurrentElement();
        }
    }

    static int translationOrder(QStringView id)
    {
        bool ok = false;
        const int number = id.toInt(&ok);
        return ok ? number : std::numeric_limits<int>::max();
    }

    void readEntry()
    {
        struct Field
        {
            qsizetype translation;
            bool isText;
            QString text;
        };
        Entry entry;
        entry.id = m_xml.attributes().value(QLatin1String("id")).toString();
        QList<int> translations;
        QList<Field> fields;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("translation")) {
                m_xml.skipCurrentElement();
                continue;
            }
            const qsizetype translation = translations.size();
            translations.append(translationOrder(m_xml.attributes().value(QLatin1String("id"))));
            while (m_xml.readNextStartElement()) {
                const QStringView name = m_xml.name();
                if (name == QLatin1String("text") || name == QLatin1String("comment")
                    || name == QLatin1String("example") || name == QLatin1String("paraphrase")) {
                    const bool isText = name == QLatin1String("text");
                    fields.append({translation, isText, text()});
                } else {
                    m_xml.skipCurrentElement();
                }
            }
        }
        const auto lowest = std::min_element(translations.cbegin(), translations.cend());
        const qsizetype termTranslation = lowest == translations.cend() ? -1 : lowest - translations.cbegin();
        for (const Field &field : fields) {
            if (field.isText && field.translation == termTranslation && !entry.term)
                entry.term = field.text;
            else
                entry.facts.append(field.text);
        }
        entries.append(entry);
    }

    void readLessons()
    {
        while (m_xml.readNextStartElement()) {
            if (isLesson())
                readLesson(1);
            else
                m_xml.skipCurrentElement();
        }
    }

    // Older files name their lessons <lesson> and their entries <entryid>.
    bool isLesson() const
    {
        return m_xml.name() == QLatin1String("container") || m_xml.name() == QLatin1String("lesson");
    }

    void readLesson(int depth)
    {
        QString name;
        QStringList ids;
        while (m_xml.readNextStartElement()) {
            const QStringView element = m_xml.name();
            if (element == QLatin1String("name")) {
                name = text();
            } else if (element == QLatin1String("entry")) {
                ids.append(m_xml.attributes().value(QLatin1String("id")).toString());
                m_xml.skipCurrentElement();
            } else if (element == QLatin1String("entryid")) {
                ids.append(text().trimmed());
            } else if (isLesson() && depth < MaxLessonDepth) {
                readLesson(depth + 1);
            } else {
                m_xml.skipCurrentElement();
            }
        }
        // The lessons inside were read first: a deeper one that holds the entry keeps it.
        for (const QString &id : ids) {
            Membership &membership = m_lessonOf[id];
            if (depth > membership.depth)
                membership = {depth, name};
        }
    }

    void readOldEntry()
    {
        Entry entry;
        entry.oldLesson = m_xml.attributes().value(QLatin1String("m")).toString();
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("o") && !entry.term)
                entry.term = text();
            else if (m_xml.name() == QLatin1String("t"))
                entry.facts.append(text());
            else
                m_xml.skipCurrentElement();
        }
        entries.append(entry);
    }

    void readOldLesson()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("desc")) {
                const QString number = m_xml.attributes().value(QLatin1String("no")).toString();
                m_oldLessons.insert(number, text());
            } else {
                m_xml.skipCurrentElement();
            }
        }
    }

    QXmlStreamReader m_xml;
    QString m_error;
    QHash<QString, Membership> m_lessonOf;
    QHash<QString, QString> m_oldLessons;
};

struct Document
{
    QString title;
    QList<Entry> entries;
    std::optional<QString> error;
};

template<typename Input>
Document parse(const Input &input)
{
    Reader reader(input);
    if (!reader.run())
        return {{}, {}, reader.error()};
    return {std::move(reader.title), std::move(reader.entries), std::nullopt};
}

bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// The text without the characters XML 1.0 cannot hold (most control characters, lone
// surrogates); `changed` is set when there were any.
QString xmlText(QStringView text, bool &changed)
{
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            clean.append(c);
            clean.append(text[++i]);
        } else if (!c.isSurrogate() && isXmlCharacter(c.unicode())) {
            clean.append(c);
        } else {
            changed = true;
        }
    }
    return clean;
}

void writeIdentifier(QXmlStreamWriter &xml, int id, const QString &name)
{
    xml.writeStartElement(QStringLiteral("identifier"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(id));
    xml.writeTextElement(QStringLiteral("name"), name);
    xml.writeTextElement(QStringLiteral("locale"), name);
    xml.writeEndElement();
}

void writeTranslation(QXmlStreamWriter &xml, int id, const QString &text)
{
    xml.writeStartElement(QStringLiteral("translation"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(id));
    xml.writeTextElement(QStringLiteral("text"), text);
    xml.writeEndElement();
}

}

ImportResult read(const QByteArray &bytes, const QString &fallbackClass, const QString &fallbackDescription)
{
    Document document = parse(bytes);
    TextEncoding encoding = TextEncoding::Utf8;
    // Some files declare UTF-8 and hold Windows-1252 (or Latin-1) bytes: their text is read as
    // the codec reads any text file that is not UTF-8.
    if (document.error) {
        const TextCodec::DecodedText decoded = TextCodec::decode(bytes);
        if (decoded.encoding == TextEncoding::Windows1252) {
            Document again = parse(decoded.text);
            if (!again.error) {
                document = std::move(again);
                encoding = TextEncoding::Windows1252;
            }
        }
    }
    if (document.error) {
        ImportResult failed;
        failed.error = document.error;
        return failed;
    }
    ImportedTerms terms(ImportedTerms::Records::Entries, ImportedTerms::Facts::Plain, fallbackClass);
    if (encoding == TextEncoding::Windows1252)
        terms.report(ExchangeMessages::readAsWindows1252());
    for (qsizetype i = 0; i < document.entries.size(); ++i) {
        const Entry &entry = document.entries[i];
        terms.add(int(i) + 1, entry.term.value_or(QString()), entry.lesson, entry.facts);
    }
    const QString title = document.title.trimmed();
    return terms.take(title.isEmpty() ? fallbackDescription : title, encoding);
}

ExportResult write(const TermDatabase &db)
{
    ExportResult result;
    bool descriptionChanged = false;
    const QString title = xmlText(db.DatabaseDescription, descriptionChanged);
    if (descriptionChanged)
        result.report.append(ExchangeMessages::xmlCharactersLeftOut(QStringLiteral("Description")));

    QXmlStreamWriter xml(&result.bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">"));
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));

    xml.writeStartElement(QStringLiteral("information"));
    xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("Vocabrix"));
    xml.writeTextElement(QStringLiteral("title"), title);
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("identifiers"));
    writeIdentifier(xml, 0, QStringLiteral("Term"));
    writeIdentifier(xml, 1, QStringLiteral("Definition"));
    xml.writeEndElement();

    // The classes in the order they first appear, each with the ids of its entries.
    QStringList classes;
    QHash<QString, QStringList> lessons;
    xml.writeStartElement(QStringLiteral("entries"));
    for (int t = 1; t <= db.TermCount; ++t) {
        const TermRecord &term = db.TermTable[t];
        const QString id = QString::number(t - 1);
        bool changed = false;
        QStringList facts;
        for (QStringView fact : writtenFacts(term))
            facts.append(xmlText(SubcategoryPrefix::factText(fact), changed));
        const QString name = xmlText(term.Term, changed);
        const QString className = xmlText(term.Class, changed);
        if (changed)
            result.report.append(
                ExchangeMessages::xmlCharactersLeftOut(QStringLiteral("Term %1 (\"%2\")").arg(t).arg(name)));

        xml.writeStartElement(QStringLiteral("entry"));
        xml.writeAttribute(QStringLiteral("id"), id);
        writeTranslation(xml, 0, name);
        writeTranslation(xml, 1, facts.join(QLatin1Char('\n')));
        xml.writeEndElement();

        if (!lessons.contains(className))
            classes.append(className);
        lessons[className].append(id);
    }
    xml.writeEndElement();

    if (!classes.isEmpty()) {
        xml.writeStartElement(QStringLiteral("lessons"));
        for (const QString &className : classes) {
            xml.writeStartElement(QStringLiteral("container"));
            xml.writeTextElement(QStringLiteral("name"), className);
            for (const QString &id : lessons.value(className)) {
                xml.writeEmptyElement(QStringLiteral("entry"));
                xml.writeAttribute(QStringLiteral("id"), id);
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }

    xml.writeEndDocument();
    return result;
}

}
