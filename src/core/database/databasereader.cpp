#include "core/database/databasereader.h"

#include "core/database/dtbrules.h"
#include "core/database/textlinereader.h"

#include <algorithm>

namespace DatabaseReader {

namespace {

// The section markers are compared as characters, without regard to case; the bytes of a line
// that equals one are few (a character whose case folds to a letter of a marker takes at most
// three bytes), so a longer line is no marker and is not decoded for the test.
bool mayBeMarker(QByteArrayView line, QLatin1String marker)
{
    constexpr qsizetype MostBytesPerCharacter = 3;
    return !line.isEmpty() && line.size() <= marker.size() * MostBytesPerCharacter;
}

bool isSectionStart(const TextLineReader &lines, QByteArrayView line)
{
    return mayBeMarker(line, DtbRules::SectionStart) && DtbRules::isSectionStart(lines.text(line));
}

bool isSectionEnd(const TextLineReader &lines, QByteArrayView line)
{
    return mayBeMarker(line, DtbRules::SectionEnd) && DtbRules::isSectionEnd(lines.text(line));
}

// "Name, C": the name is what stands before the last comma; the code is the first character
// after it, or a blank. A line without a comma is all name.
SubcategoryRecord parseSubcategory(const TextLineReader &lines, QByteArrayView line)
{
    SubcategoryRecord record;
    const qsizetype comma = line.lastIndexOf(',');
    if (comma < 0) {
        record.Name = lines.text(DtbRules::trimmedBlanks(line));
        return record;
    }
    record.Name = lines.text(DtbRules::trimmedBlanks(line.first(comma)));
    const QByteArrayView code = DtbRules::trimmedBlanks(line.sliced(comma + 1));
    // A character takes at most four bytes: they are all the first character needs.
    constexpr qsizetype MostBytesPerCharacter = 4;
    if (!code.isEmpty())
        record.Code = lines.text(code.first(std::min(code.size(), MostBytesPerCharacter))).front();
    return record;
}

// A fact never holds the backslash that separates the facts of FactTail: one typed into a
// fact line by hand is read as "/", or the record would shift its facts when shown or saved.
void appendFact(const TextLineReader &lines, QString &text, QByteArrayView line)
{
    const qsizetype start = text.size();
    lines.appendText(text, line);
    if (!line.contains(char(DtbRules::FactSeparator.unicode())))
        return;
    QChar *chars = text.data();
    for (qsizetype i = start; i < text.size(); ++i) {
        if (chars[i] == DtbRules::FactSeparator)
            chars[i] = DtbRules::SeparatorStandIn;
    }
}

QString factValue(const TextLineReader &lines, QByteArrayView line)
{
    QString fact;
    appendFact(lines, fact, line);
    return fact;
}

class Reader
{
public:
    Reader(ReadResult &result, TextLineReader &lines)
        : m_result(result)
        , m_db(result.database)
        , m_lines(lines)
    {
    }

    // Lines are taken one at a time and nothing looks back, so the reader holds no more of
    // the text than the values it keeps. The line reader stands on the description line.
    void run()
    {
        m_db.DatabaseDescription = m_lines.text(m_lines.line());
        while (m_lines.next()) {
            const QByteArrayView line = DtbRules::normalisedLine(m_lines.line());
            if (DtbRules::isComment(line))
                continue;
            if (isSectionStart(m_lines, line)) {
                m_db.HasSubcategories = true;
                readSection();
                continue;
            }
            if (!line.isEmpty()) {
                addRecordLine(line);
                continue;
            }
            closeRecord();
            // Nothing after this blank line is read: the records after it are only counted.
            if (m_term == TermDatabase::TermLimit) {
                m_result.limitReached = true;
                m_result.termsLeftUnread = countRecordsLeft();
                break;
            }
        }
        closeRecord();
        m_db.TermCount = m_term;
    }

private:
    void addRecordLine(QByteArrayView line)
    {
        if (m_position == 1) {
            ++m_term;
            current().Term = m_lines.text(line);
            m_lineCount = 0;
        } else {
            switch (m_position) {
            case 2:
                current().Class = m_lines.text(line);
                break;
            case 3:
                current().Fact1 = factValue(m_lines, line);
                break;
            case 4:
                current().Fact2 = factValue(m_lines, line);
                break;
            case 5:
                current().FactTail = factValue(m_lines, line);
                break;
            default:
                current().FactTail.append(DtbRules::FactSeparator);
                appendFact(m_lines, current().FactTail, line);
                break;
            }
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
        m_position = 1;
        m_insideRecord = false;
    }

    // Reads the definitions after a section header, up to and with the section's end line (or
    // to the end of the file).
    void readSection()
    {
        QList<SubcategoryRecord> &table = m_db.SubcategoryTable;
        while (m_lines.next()) {
            const QByteArrayView line = DtbRules::normalisedLine(m_lines.line());
            if (isSectionEnd(m_lines, line))
                break;
            if (table.size() >= TermDatabase::SubcategoryLimit || line.isEmpty() || DtbRules::isComment(line))
                continue;
            table.append(parseSubcategory(m_lines, line));
        }
    }

    // The term records from the current line on, told apart as run() tells them (comment
    // lines and subcategory sections are no part of a record), with nothing decoded but the
    // few short lines that may be section markers.
    int countRecordsLeft()
    {
        int records = 0;
        bool insideRecord = false;
        while (m_lines.next()) {
            const QByteArrayView line = DtbRules::normalisedLine(m_lines.line());
            if (DtbRules::isComment(line))
                continue;
            if (mayBeSectionLine(line) && isSectionStart(m_lines, line)) {
                while (m_lines.next()) {
                    const QByteArrayView inside = DtbRules::normalisedLine(m_lines.line());
                    if (mayBeSectionLine(inside) && isSectionEnd(m_lines, inside))
                        break;
                }
                continue;
            }
            if (line.isEmpty()) {
                insideRecord = false;
            } else if (!insideRecord) {
                insideRecord = true;
                ++records;
            }
        }
        return records;
    }

    // Both markers begin with "[", the same byte in either encoding, which no other character
    // folds to: a line without it is no marker and is not decoded to tell.
    static bool mayBeSectionLine(QByteArrayView line) { return line.startsWith('['); }

    TermRecord &current() { return m_db.TermTable[m_term]; }

    ReadResult &m_result;
    TermDatabase &m_db;
    TextLineReader &m_lines;
    int m_term = 0;
    int m_position = 1;
    int m_lineCount = 0;
    bool m_insideRecord = false;
};

}

ReadResult read(const QByteArray &bytes)
{
    ReadResult result;
    TextLineReader lines(bytes);
    result.database.Encoding = lines.encoding();
    if (!lines.next()) {
        result.problem = FileProblem::Empty;
        return result;
    }
    Reader(result, lines).run();
    result.ok = true;
    return result;
}

}
