/*
 * Parses the bytes of a .dtb file into a TermDatabase. read() decodes the text and splits it into
 * lines, and Reader then walks them once: the first is the description, and the rest form records
 * separated by empty lines, with comments and a subcategory section allowed between or inside
 * them. A record is filled line by line and completed by closeRecord(), which must also run once
 * after the last line.
 */
#include "databasereader.h"

#include "textcodec.h"

namespace DatabaseReader {

namespace {

const QChar Blank = QLatin1Char(' ');
const QChar Tab = QLatin1Char('\t');

QStringView trimBlanks(QStringView line)
{
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && line[start] == Blank)
        ++start;
    while (end > start && line[end - 1] == Blank)
        --end;
    return line.sliced(start, end - start);
}

bool isComment(QStringView line)
{
    return line.startsWith(QLatin1Char('\''));
}

bool isSectionStart(QStringView line)
{
    return line.compare(QLatin1String("[Subcategories]"), Qt::CaseInsensitive) == 0;
}

bool isSectionEnd(QStringView line)
{
    return line.compare(QLatin1String("[End]"), Qt::CaseInsensitive) == 0;
}

// "Name, C": the name is what stands before the last comma; the code is the first character
// after it, or a blank. A line without a comma is all name.
SubcategoryRecord parseSubcategory(QStringView line)
{
    SubcategoryRecord record;
    // The last comma splits the line, so a name may hold commas itself: "Nouns, common, N" gives
    // the name "Nouns, common" and the code "N".
    const qsizetype comma = line.lastIndexOf(QLatin1Char(','));
    if (comma < 0) {
        record.Name = trimBlanks(line).toString();
        return record;
    }
    record.Name = trimBlanks(line.first(comma)).toString();
    const QStringView code = trimBlanks(line.sliced(comma + 1));
    // With nothing after the comma, Code keeps the default of a new record.
    if (!code.isEmpty())
        record.Code = code.front();
    return record;
}

const QChar FactSeparator = QLatin1Char('\\');
const QChar SeparatorStandIn = QLatin1Char('/');

// A fact never holds the backslash that separates the facts of FactTail: one typed into a
// fact line by hand is read as "/", or the record would shift its facts when shown or saved.
QString factValue(QStringView line)
{
    QString fact = line.toString();
    fact.replace(FactSeparator, SeparatorStandIn);
    return fact;
}

QString joinTail(const QList<QStringView> &facts)
{
    // One separator goes between each two facts. The facts "a\b" and "c" need 1 + 3 + 1 = 5
    // characters and become "a/b\c".
    qsizetype size = facts.size() - 1;
    for (QStringView fact : facts)
        size += fact.size();
    QString tail;
    tail.reserve(size);
    for (qsizetype k = 0; k < facts.size(); ++k) {
        if (k > 0)
            tail.append(FactSeparator);
        const qsizetype start = tail.size();
        tail.append(facts[k]);
        if (facts[k].contains(FactSeparator)) {
            // Only the part just appended is changed, from `start` on; the separators written
            // between facts must stay backslashes.
            QChar *chars = tail.data();
            for (qsizetype i = start; i < tail.size(); ++i) {
                if (chars[i] == FactSeparator)
                    chars[i] = SeparatorStandIn;
            }
        }
    }
    return tail;
}

class Reader
{
public:
    explicit Reader(ReadResult &result) : m_result(result), m_db(result.database) {}

    void run(const QList<QStringView> &lines)
    {
        // The first line is taken as it stands, neither trimmed nor tested for being a comment or
        // section header.
        m_db.DatabaseDescription = lines.front().toString();
        qsizetype i = 1;
        while (i < lines.size()) {
            const QStringView line = normalisedLine(lines[i++]);
            // A comment is skipped without closing the open record or counting towards its lines.
            if (isComment(line))
                continue;
            // A section does not close the open record either: m_position is kept, and the record
            // goes on after the section.
            if (isSectionStart(line)) {
                m_db.HasSubcategories = true;
                i = readSection(lines, i);
                continue;
            }
            if (!line.isEmpty()) {
                addRecordLine(line);
                continue;
            }
            // An empty line ends the record. Several in a row do no harm, because closeRecord()
            // returns at once when none is open.
            closeRecord();
            // Stopping here keeps m_term at 1000 or below, and so within TermTable, since a new
            // term can begin only after an empty line.
            if (m_term == TermDatabase::TermLimit) {
                m_result.limitReached = true;
                break;
            }
        }
        // The last record may end with the file instead of an empty line.
        closeRecord();
        m_db.TermCount = m_term;
    }

private:
    void addRecordLine(QStringView line)
    {
        // The first line of a record opens the next term, so the first term lands at position 1
        // and position 0 stays unused.
        if (m_position == 1) {
            ++m_term;
            current().Term = line.toString();
            m_lineCount = 0;
        } else {
            switch (m_position) {
            case 2:
                current().Class = line.toString();
                break;
            case 3:
                current().Fact1 = factValue(line);
                break;
            case 4:
                current().Fact2 = factValue(line);
                break;
            default:
                // From the fifth line on, only views are collected; they are joined once, when the
                // record closes.
                m_tail.append(line);
                break;
            }
            // The term's own line is not counted: a record of five lines has a LineCount of 4.
            ++m_lineCount;
        }
        m_insideRecord = true;
        ++m_position;
    }

    void closeRecord()
    {
        if (!m_insideRecord)
            return;
        current().LineCount = m_lineCount;
        if (!m_tail.isEmpty())
            current().FactTail = joinTail(m_tail);
        m_tail.clear();
        m_position = 1;
        m_insideRecord = false;
    }

    // Reads the definitions after a section header; returns the index of the line after the
    // section's end line (or the end of the file).
    qsizetype readSection(const QList<QStringView> &lines, qsizetype i)
    {
        QList<SubcategoryRecord> &table = m_db.SubcategoryTable;
        while (i < lines.size()) {
            const QStringView line = normalisedLine(lines[i++]);
            if (isSectionEnd(line))
                break;
            // Definitions beyond the tenth are dropped, but reading goes on to the end line;
            // otherwise the rest of the section would be taken for record lines.
            if (table.size() >= TermDatabase::SubcategoryLimit || line.isEmpty() || isComment(line))
                continue;
            table.append(parseSubcategory(line));
        }
        return i;
    }

    TermRecord &current() { return m_db.TermTable[m_term]; }

    ReadResult &m_result;
    TermDatabase &m_db;
    int m_term = 0;
    int m_position = 1;
    int m_lineCount = 0;
    bool m_insideRecord = false;
    // Facts 3 onward of the open record, joined when the record closes.
    QList<QStringView> m_tail;
};

}

QStringView normalisedLine(QStringView line)
{
    // Blanks go from both ends, but tabs only from the front: blank, tab, blank, tab, "Abc", tab
    // becomes "Abc" and a tab. A line of tabs and blanks alone becomes empty and so ends a record.
    line = trimBlanks(line);
    qsizetype start = 0;
    while (start < line.size() && line[start] == Tab) {
        ++start;
        while (start < line.size() && line[start] == Blank)
            ++start;
    }
    return line.sliced(start);
}

ReadResult read(const QByteArray &bytes)
{
    ReadResult result;
    const TextCodec::DecodedText decoded = TextCodec::decode(bytes);
    result.database.Encoding = decoded.encoding;
    // The lines are views into decoded.text, so `decoded` has to live until the Reader is done.
    const QList<QStringView> lines = TextCodec::splitLines(decoded.text);
    // Without a first line there is no description, and `ok` keeps its default; the encoding has
    // been set all the same.
    if (lines.isEmpty())
        return result;
    Reader(result).run(lines);
    result.ok = true;
    return result;
}

}
