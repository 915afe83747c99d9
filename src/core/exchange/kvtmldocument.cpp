#include "core/exchange/kvtmldocument.h"

#include "core/exchange/exchangemessages.h"
#include "core/exchange/importedterms.h"
#include "core/exchange/importtext.h"

#include "core/database/subcategoryprefix.h"
#include "core/database/termlines.h"
#include "core/database/textcodec.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <limits>

namespace KvtmlDocument {

namespace {

// Lessons nested deeper are passed over, so that no file can exhaust the stack.
constexpr int MaxLessonDepth = 200;
// A document whose elements nest deeper is refused: the stream reader keeps some hundred bytes
// for every element open, many times what the file takes for it.
constexpr int MaxElementDepth = 10000;

// One reading of the document from its start, the stream reader fed a piece at a time: the
// device's bytes, or the characters of a file read as Windows-1252. Elements and their text are
// read without recursion, so no nesting can exhaust the stack, and at most MaxElementDepth deep.
class Pass
{
public:
    Pass(DevicePieces &pieces, bool asWindows1252) : m_pieces(pieces)
    {
        m_pieces.rewind();
        if (asWindows1252)
            m_text.emplace(m_pieces, ImportText::Encoding::Windows1252);
    }

    QXmlStreamReader &xml() { return m_xml; }

    QXmlStreamReader::TokenType next()
    {
        for (;;) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            // The reader ends the document with its root element; what follows must be
            // well-formed too, so it is given the rest.
            if (token == QXmlStreamReader::EndDocument && !m_fedAll) {
                if (!feed())
                    return token;
                m_afterEnd = true;
                continue;
            }
            if (token == QXmlStreamReader::Invalid
                && m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
                // After the end of the document the reader asks once more before it reads on.
                if (m_afterEnd) {
                    m_afterEnd = false;
                    continue;
                }
                if (!m_fedAll && feed())
                    continue;
            }
            m_afterEnd = false;
            if (token == QXmlStreamReader::StartElement && ++m_depth > MaxElementDepth) {
                m_xml.raiseError(QStringLiteral("its elements nest more than %1 deep").arg(MaxElementDepth));
                return QXmlStreamReader::Invalid;
            }
            if (token == QXmlStreamReader::EndElement)
                --m_depth;
            return token;
        }
    }

    // The next element inside the current one; false at the end of the current one, of the
    // document, or at an error.
    bool nextStartElement()
    {
        for (;;) {
            switch (next()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid:
                return false;
            default:
                break;
            }
        }
    }

    // Moves past the end of the current element.
    void skipElement()
    {
        for (qsizetype depth = 0;;) {
            switch (next()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                if (depth-- == 0)
                    return;
                break;
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid:
                return;
            default:
                break;
            }
        }
    }

    // The text of the current element and of every element inside it, up to its end.
    QString elementText()
    {
        QString text;
        for (qsizetype depth = 0;;) {
            switch (next()) {
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                text += m_xml.text();
                break;
            case QXmlStreamReader::StartElement:
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                if (depth-- == 0)
                    return text;
                break;
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid:
                return text;
            default:
                break;
            }
        }
    }

    // Reads to the end of the document; the error, if it is not well-formed.
    std::optional<QString> finish()
    {
        while (!m_xml.atEnd())
            next();
        if (m_xml.hasError())
            return ExchangeMessages::notKvtml(m_xml.errorString(), m_xml.lineNumber());
        if (m_pieces.failed())
            return QString();
        return std::nullopt;
    }

private:
    bool feed()
    {
        if (m_text) {
            const QString piece = m_text->nextPiece();
            if (!piece.isEmpty()) {
                m_xml.addData(piece);
                return true;
            }
        } else {
            const QByteArray piece = m_pieces.next();
            if (!piece.isEmpty()) {
                m_xml.addData(piece);
                return true;
            }
        }
        m_fedAll = true;
        return false;
    }

    DevicePieces &m_pieces;
    std::optional<ImportText> m_text;
    QXmlStreamReader m_xml;
    bool m_fedAll = false;
    bool m_afterEnd = false;
    int m_depth = 0;
};

int translationOrder(QStringView id)
{
    bool ok = false;
    const int number = id.toInt(&ok);
    return ok ? number : std::numeric_limits<int>::max();
}

bool isField(QStringView name)
{
    return name == QLatin1String("text") || name == QLatin1String("comment") || name == QLatin1String("example")
           || name == QLatin1String("paraphrase");
}

// Older files name their lessons <lesson> and their entries <entryid>.
bool isLesson(QStringView name)
{
    return name == QLatin1String("container") || name == QLatin1String("lesson");
}

// An entry that gives a term: KVTML 2 names its lessons' entries by id, the first version its
// entries' lesson by number.
struct TermEntry
{
    int number = 0;
    // The translation, counted from 0 in the entry, whose first text is the term; -1 for the
    // first version's <o>.
    qsizetype termTranslation = -1;
    QString id;
    QString oldLesson;
};

// The innermost lesson found so far for an entry.
struct Membership
{
    int depth = 0;
    QString name;
};

// The document is read three times, so that what is kept of it is bounded by the term limit
// whatever it holds: once to check it and find the entries that give terms (at most TermLimit),
// once for the lessons of those entries, and once to take their terms and facts.
class Reader
{
public:
    Reader(DevicePieces &pieces, ImportedTerms &terms) : m_pieces(pieces), m_terms(terms) {}

    // The first pass; the error when the document is no well-formed KVTML.
    std::optional<QString> survey(bool asWindows1252)
    {
        m_asWindows1252 = asWindows1252;
        m_title.clear();
        m_termEntries.clear();
        Pass pass(m_pieces, asWindows1252);
        if (!pass.nextStartElement())
            return pass.finish().value_or(QString());
        QXmlStreamReader &xml = pass.xml();
        if (xml.name() != QLatin1String("kvtml"))
            return ExchangeMessages::notKvtml(
                QStringLiteral("its root element is <%1>, not <kvtml>").arg(xml.name()), xml.lineNumber());
        m_title = xml.attributes().value(QLatin1String("title")).toString();
        int &number = m_entryCount;
        number = 0;
        while (pass.nextStartElement()) {
            const QStringView name = xml.name();
            if (name == QLatin1String("information")) {
                while (pass.nextStartElement()) {
                    if (xml.name() == QLatin1String("title"))
                        m_title = pass.elementText();
                    else
                        pass.skipElement();
                }
            } else if (name == QLatin1String("entries")) {
                while (pass.nextStartElement()) {
                    if (xml.name() == QLatin1String("entry"))
                        surveyEntry(pass, ++number);
                    else
                        pass.skipElement();
                }
            } else if (name == QLatin1String("e")) {
                surveyOldEntry(pass, ++number);
            } else {
                pass.skipElement();
            }
        }
        return pass.finish();
    }

    // The second pass and the third.
    ImportResult take(const QString &fallbackDescription, TextEncoding encoding)
    {
        if (!m_termEntries.isEmpty())
            readLessons();
        readTerms();
        const QString title = m_title.trimmed();
        return m_terms.take(title.isEmpty() ? fallbackDescription : title, encoding);
    }

private:
    bool taking() const { return m_termEntries.size() < TermDatabase::TermLimit; }

    void keep(TermEntry entry, const std::optional<QString> &term)
    {
        if (term && ImportedTerms::namesTerm(*term))
            m_termEntries.append(std::move(entry));
    }

    // The term is the first text of the translation of lowest id, the first of equals.
    void surveyEntry(Pass &pass, int number)
    {
        if (!taking()) {
            pass.skipElement();
            return;
        }
        QXmlStreamReader &xml = pass.xml();
        TermEntry entry{number, -1, xml.attributes().value(QLatin1String("id")).toString(), QString()};
        std::optional<QString> term;
        int lowest = 0;
        for (qsizetype translation = 0; pass.nextStartElement();) {
            if (xml.name() != QLatin1String("translation")) {
                pass.skipElement();
                continue;
            }
            const int order = translationOrder(xml.attributes().value(QLatin1String("id")));
            const bool candidate = entry.termTranslation < 0 || order < lowest;
            if (candidate) {
                entry.termTranslation = translation;
                lowest = order;
                term.reset();
            }
            while (pass.nextStartElement()) {
                if (candidate && !term && xml.name() == QLatin1String("text"))
                    term = pass.elementText();
                else
                    pass.skipElement();
            }
            ++translation;
        }
        keep(std::move(entry), term);
    }

    void surveyOldEntry(Pass &pass, int number)
    {
        if (!taking()) {
            pass.skipElement();
            return;
        }
        QXmlStreamReader &xml = pass.xml();
        TermEntry entry{number, -1, QString(), xml.attributes().value(QLatin1String("m")).toString()};
        std::optional<QString> term;
        while (pass.nextStartElement()) {
            if (!term && xml.name() == QLatin1String("o"))
                term = pass.elementText();
            else
                pass.skipElement();
        }
        keep(std::move(entry), term);
    }

    void readLessons()
    {
        for (const TermEntry &entry : std::as_const(m_termEntries)) {
            if (!entry.id.isNull())
                m_lessonOf.insert(entry.id, Membership());
            m_oldLessons.insert(entry.oldLesson, std::nullopt);
        }
        Pass pass(m_pieces, m_asWindows1252);
        QXmlStreamReader &xml = pass.xml();
        if (!pass.nextStartElement())
            return;
        while (pass.nextStartElement()) {
            if (xml.name() == QLatin1String("lessons")) {
                while (pass.nextStartElement()) {
                    if (isLesson(xml.name()))
                        readLesson(pass, 1);
                    else
                        pass.skipElement();
                }
            } else if (xml.name() == QLatin1String("lesson")) {
                readOldLesson(pass);
            } else {
                pass.skipElement();
            }
        }
    }

    void readLesson(Pass &pass, int depth)
    {
        QXmlStreamReader &xml = pass.xml();
        QString name;
        QStringList ids;
        while (pass.nextStartElement()) {
            const QStringView element = xml.name();
            if (element == QLatin1String("name")) {
                name = pass.elementText();
            } else if (element == QLatin1String("entry")) {
                const QString id = xml.attributes().value(QLatin1String("id")).toString();
                if (m_lessonOf.contains(id))
                    ids.append(id);
                pass.skipElement();
            } else if (element == QLatin1String("entryid")) {
                const QString id = pass.elementText().trimmed();
                if (m_lessonOf.contains(id))
                    ids.append(id);
            } else if (isLesson(element) && depth < MaxLessonDepth) {
                readLesson(pass, depth + 1);
            } else {
                pass.skipElement();
            }
        }
        // The lessons inside were read first: a deeper one that holds the entry keeps it.
        for (const QString &id : std::as_const(ids)) {
            Membership &membership = m_lessonOf[id];
            if (depth > membership.depth)
                membership = {depth, name};
        }
    }

    void readOldLesson(Pass &pass)
    {
        QXmlStreamReader &xml = pass.xml();
        while (pass.nextStartElement()) {
            if (xml.name() != QLatin1String("desc")) {
                pass.skipElement();
                continue;
            }
            const QString number = xml.attributes().value(QLatin1String("no")).toString();
            if (!m_oldLessons.contains(number)) {
                pass.skipElement();
                continue;
            }
            // A later description of the number wins.
            m_oldLessons[number] = pass.elementText();
        }
    }

    std::optional<QString> lessonOf(const TermEntry &entry) const
    {
        if (const auto found = m_lessonOf.constFind(entry.id);
            !entry.id.isNull() && found != m_lessonOf.cend() && found->depth > 0)
            return found->name;
        const auto old = m_oldLessons.constFind(entry.oldLesson);
        return old != m_oldLessons.cend() ? *old : std::nullopt;
    }

    void readTerms()
    {
        int number = 0;
        qsizetype next = 0;
        Pass pass(m_pieces, m_asWindows1252);
        QXmlStreamReader &xml = pass.xml();
        if (!m_termEntries.isEmpty() && !pass.nextStartElement())
            return;
        const auto takeEntry = [&](bool old) {
            ++number;
            m_terms.beginRecord(number);
            if (next < m_termEntries.size() && m_termEntries[next].number == number) {
                const TermEntry &entry = m_termEntries[next++];
                m_terms.finishRecord(old ? readOldTerm(pass) : readTerm(pass, entry), lessonOf(entry));
            } else {
                pass.skipElement();
                m_terms.finishRecord(QString(), std::nullopt);
            }
        };
        // Once the last entry that gives a term is taken, the others are only counted, and the
        // survey counted them all.
        const auto taken = [&] { return next == m_termEntries.size(); };
        while (!taken() && pass.nextStartElement()) {
            if (xml.name() == QLatin1String("entries")) {
                while (!taken() && pass.nextStartElement()) {
                    if (xml.name() == QLatin1String("entry"))
                        takeEntry(false);
                    else
                        pass.skipElement();
                }
            } else if (xml.name() == QLatin1String("e")) {
                takeEntry(true);
            } else {
                pass.skipElement();
            }
        }
        while (number < m_entryCount) {
            m_terms.beginRecord(++number);
            m_terms.finishRecord(QString(), std::nullopt);
        }
    }

    // The facts go to the terms as they come; the term is returned.
    QString readTerm(Pass &pass, const TermEntry &entry)
    {
        QXmlStreamReader &xml = pass.xml();
        std::optional<QString> term;
        for (qsizetype translation = 0; pass.nextStartElement();) {
            if (xml.name() != QLatin1String("translation")) {
                pass.skipElement();
                continue;
            }
            while (pass.nextStartElement()) {
                if (!isField(xml.name())) {
                    pass.skipElement();
                } else if (translation == entry.termTranslation && !term && xml.name() == QLatin1String("text")) {
                    term = pass.elementText();
                } else {
                    m_terms.addFacts(pass.elementText());
                }
            }
            ++translation;
        }
        return term.value_or(QString());
    }

    QString readOldTerm(Pass &pass)
    {
        QXmlStreamReader &xml = pass.xml();
        std::optional<QString> term;
        while (pass.nextStartElement()) {
            if (xml.name() == QLatin1String("o") && !term)
                term = pass.elementText();
            else if (xml.name() == QLatin1String("t"))
                m_terms.addFacts(pass.elementText());
            else
                pass.skipElement();
        }
        return term.value_or(QString());
    }

    DevicePieces &m_pieces;
    ImportedTerms &m_terms;
    bool m_asWindows1252 = false;
    QString m_title;
    // The entries the survey found, and those of them that give a term.
    int m_entryCount = 0;
    QList<TermEntry> m_termEntries;
    QHash<QString, Membership> m_lessonOf;
    QHash<QString, std::optional<QString>> m_oldLessons;
};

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

ImportResult read(DevicePieces &pieces, const QString &fallbackClass, const QString &fallbackDescription)
{
    ImportedTerms terms(ImportedTerms::Records::Entries, ImportedTerms::Facts::Plain, fallbackClass);
    Reader reader(pieces, terms);
    std::optional<QString> error = reader.survey(false);
    TextEncoding encoding = TextEncoding::Utf8;
    // Some files declare UTF-8 and hold Windows-1252 (or Latin-1) bytes: their text is read as
    // the codec reads any text file that is not UTF-8.
    if (error && !pieces.failed() && ImportText(pieces).encoding() == ImportText::Encoding::Windows1252
        && !reader.survey(true)) {
        error.reset();
        encoding = TextEncoding::Windows1252;
        terms.report(ExchangeMessages::readAsWindows1252());
    }
    if (error) {
        ImportResult failed;
        failed.error = error;
        return failed;
    }
    return reader.take(fallbackDescription, encoding);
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
