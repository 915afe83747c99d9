/*
 * Collects lines into blocks and joins them into the file's text; both append() forms make sure
 * that a block exists before they touch the last one.
 */
#include "core/documents/documentlines.h"

#include "core/database/textcodec.h"

void DocumentLines::startBlock(bool startsPage)
{
    // An empty last block is reused, so two calls in a row leave one block, with the startsPage of
    // the later call.
    if (m_blocks.isEmpty() || !m_blocks.last().lines.isEmpty())
        m_blocks.append(Block{});
    m_blocks.last().startsPage = startsPage;
}

void DocumentLines::append(const QString &text, LineEnd end)
{
    if (m_blocks.isEmpty())
        m_blocks.append(Block{});
    m_blocks.last().lines.append(Line{text, end});
}

void DocumentLines::append(const DocumentLines &other)
{
    for (const Block &block : other.m_blocks) {
        startBlock(block.startsPage);
        m_blocks.last().lines = block.lines;
    }
}

QString DocumentLines::text() const
{
    QString text;
    for (const Block &block : m_blocks) {
        for (const Line &line : block.lines) {
            text += line.text;
            if (line.end == LineEnd::CrCrLf)
                text += u'\r';
            text += QLatin1StringView(TextCodec::LineEnd);
        }
    }
    return text;
}
