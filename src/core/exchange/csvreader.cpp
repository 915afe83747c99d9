/*
 * Cuts text into cells with a small state machine that looks no more than one UTF-16 unit ahead.
 * Each call of next() gives one step, while m_inRow and m_rowEnds carry the place within a row to
 * the next call. A line end stays unread until the call that reports the row end, so the line
 * count goes up there, or inside a quoted cell.
 */
#include "core/exchange/csvreader.h"

namespace {

const QChar Quote = QLatin1Char('"');
const QChar Cr = QLatin1Char('\r');
const QChar Lf = QLatin1Char('\n');

}

CsvReader::CsvReader(ImportText &text, char32_t separator, bool quoted) : m_text(text), m_quoted(quoted)
{
    // A character above U+FFFF is two UTF-16 units: U+1F600 is D83D and DE00, and m_separatorSize
    // makes both be compared and skipped.
    if (QChar::requiresSurrogates(separator)) {
        m_separator[0] = QChar(QChar::highSurrogate(separator));
        m_separator[1] = QChar(QChar::lowSurrogate(separator));
        m_separatorSize = 2;
    } else {
        m_separator[0] = QChar(char16_t(separator));
    }
}

bool CsvReader::atSeparator()
{
    if (m_text.at() != m_separator[0])
        return false;
    return m_separatorSize == 1 || (m_text.has(1) && m_text.at(1) == m_separator[1]);
}

bool CsvReader::atLineEnd()
{
    return m_text.at() == Cr || m_text.at() == Lf;
}

CsvReader::Step CsvReader::next(QString &cell)
{
    cell.clear();
    if (m_rowEnds) {
        m_rowEnds = false;
        m_inRow = false;
        if (m_text.has())
            skipLineEnd();
        return Step::RowEnd;
    }
    // After "a," the row is still open, so the end of the text gives one more empty cell here
    // instead of TextEnd.
    if (!m_inRow) {
        if (!m_text.has())
            return Step::TextEnd;
        m_inRow = true;
        ++m_row;
        m_rowLine = m_line;
    }
    if (m_quoted && m_text.has() && m_text.at() == Quote)
        readQuoted(cell);
    while (m_text.has()) {
        if (atSeparator()) {
            m_text.advance(m_separatorSize);
            return Step::Cell;
        }
        if (atLineEnd())
            break;
        cell.append(m_text.at());
        m_text.advance();
    }
    m_rowEnds = true;
    return Step::Cell;
}

// From the opening quote to the closing one, or to the end of the text for a cell that has none.
void CsvReader::readQuoted(QString &cell)
{
    m_text.advance();
    while (m_text.has()) {
        const QChar c = m_text.at();
        if (c == Quote) {
            if (m_text.has(1) && m_text.at(1) == Quote) {
                cell.append(Quote);
                m_text.advance(2);
                continue;
            }
            m_text.advance();
            return;
        }
        // A CR LF counts as one line, at its LF.
        if (c == Lf || (c == Cr && !(m_text.has(1) && m_text.at(1) == Lf)))
            ++m_line;
        cell.append(c);
        m_text.advance();
    }
    m_unclosedQuote = true;
}

void CsvReader::skipLineEnd()
{
    if (m_text.at() == Cr && m_text.has(1) && m_text.at(1) == Lf)
        m_text.advance();
    m_text.advance();
    ++m_line;
}
