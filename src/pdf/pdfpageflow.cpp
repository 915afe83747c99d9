#include "pdf/pdfpageflow.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Tab stops every eight columns, as a plain-text viewer sets them; the header's columns line up
// only so.
constexpr qsizetype TabColumns = 8;

// In a fixed-pitch font a tab is the blanks to the next stop.
QString expandTabs(const QString &text)
{
    QString expanded;
    expanded.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\t')
            expanded += QString(TabColumns - expanded.size() % TabColumns, u' ');
        else
            expanded += c;
    }
    return expanded;
}

// Where a wrapped line's further rows start: after its indent and a short label such as "12.",
// " #3." or "A.", so a statement wraps under its text, not under its letter.
int hangingIndentPosition(const QString &text)
{
    static const QRegularExpression label(u"^[ \\t]*(?:[^ \\t]{1,6}[.:][ \\t]+)?"_s);
    return int(label.match(text).capturedLength());
}

// Longer than any row, a run without blanks is broken anywhere in any case; looking for a word
// boundary in it takes time growing with the square of its length (minutes for a fact of a
// million letters), so a line holding one wraps anywhere.
constexpr qsizetype LongestWordWrapped = 256;

bool holdsLongRun(const QString &text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongestWordWrapped)
            return true;
    }
    return false;
}

}

PdfPageFlow::PdfPageFlow(QPdfWriter &writer, QPainter &painter, const QFont &font)
    : m_writer(writer)
    , m_painter(painter)
    , m_font(font)
    , m_rowHeight(QFontMetricsF(font, &writer).lineSpacing())
{
}

std::unique_ptr<QTextLayout> PdfPageFlow::layOut(const QString &source) const
{
    if (source.isEmpty())
        return nullptr;
    const QString text = expandTabs(source);
    auto layout = std::make_unique<QTextLayout>(text, m_font, &m_writer);
    QTextOption option;
    option.setWrapMode(holdsLongRun(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    const qreal width = m_writer.width();
    qreal indent = 0;
    layout->beginLayout();
    for (int row = 0;; ++row) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width - indent);
        line.setPosition(QPointF(indent, row * m_rowHeight));
        if (row == 0)
            indent = qMin(line.cursorToX(hangingIndentPosition(text)), width / 2);
    }
    layout->endLayout();
    return layout;
}

void PdfPageFlow::print(const DocumentLines::Block &block)
{
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<Row> rows;
    for (const DocumentLines::Line &line : block.lines) {
        layouts.push_back(layOut(line.text));
        const QTextLayout *layout = layouts.back().get();
        if (!layout) {
            rows.push_back(Row{});
            continue;
        }
        for (int i = 0; i < layout->lineCount(); ++i)
            rows.push_back(Row{layout, i});
    }
    if (block.startsPage && m_y > 0)
        newPage();
    // The rows from the first that is not empty to the last.
    size_t first = 0;
    while (first < rows.size() && rows[first].blank())
        ++first;
    size_t last = rows.size();
    while (last > first && rows[last - 1].blank())
        --last;
    const qreal content = qreal(last - first) * m_rowHeight;
    const qreal needed = (m_y > 0 ? qreal(first) * m_rowHeight : 0) + content;
    if (m_y > 0 && !fits(needed) && content <= m_writer.height())
        newPage();
    for (const Row &row : rows)
        print(row);
}

void PdfPageFlow::print(const Row &row)
{
    if (m_y > 0 && !fits(m_rowHeight))
        newPage();
    if (m_y == 0 && row.blank())
        return;
    if (!row.blank()) {
        const QTextLine line = row.layout->lineAt(row.line);
        line.draw(&m_painter, QPointF(0, m_y - line.y()));
    }
    m_y += m_rowHeight;
}

void PdfPageFlow::newPage()
{
    m_writer.newPage();
    m_y = 0;
}

bool PdfPageFlow::fits(qreal height) const
{
    return m_y + height <= m_writer.height();
}
