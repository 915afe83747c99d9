/*
 * Keeps recent facts in a list of fixed length where an empty text marks a free place. Adding
 * moves one entry to the front and overwrites it, so the filled entries stay together at the
 * start, which isEmpty relies on when it looks at the first entry alone.
 */
#include "core/editor/factbuffer.h"

FactBuffer::FactBuffer() : m_entries(EntryCount)
{
}

void FactBuffer::add(const QString &text, const QString &code)
{
    if (text.isEmpty())
        return;
    // Without a match the last place is reused, so the oldest fact drops out once all ten are
    // filled.
    qsizetype from = EntryCount - 1;
    for (qsizetype i = 0; i < EntryCount; ++i) {
        if (m_entries[i].Text == text) {
            from = i;
            break;
        }
    }
    m_entries.move(from, 0);
    m_entries.front() = {text, code};
}

void FactBuffer::clear()
{
    m_entries = QList<FactBufferEntry>(EntryCount);
}

QString FactBuffer::accessPart(int n)
{
    if (n == EntryCount - 1)
        return QStringLiteral("1&0  ");
    return QLatin1Char('&') + QString::number(n + 1) + QLatin1String("  ");
}

QString FactBuffer::itemCaption(int n, const QList<SubcategoryRecord> &subcategories) const
{
    const FactBufferEntry &e = m_entries[n];
    if (e.Text.isEmpty())
        return {};
    // A code that no subcategory of this database carries gets no label: pasting the entry
    // chooses "[none]".
    QString label;
    if (!e.Code.isEmpty()) {
        for (const SubcategoryRecord &subcategory : subcategories) {
            if (subcategory.Code == e.Code.front()) {
                label = subcategory.Name + QLatin1String(":  ");
                break;
            }
        }
    }
    const QString access = accessPart(n);
    // The access part counts toward the limit: "&1  " leaves 56 characters for label and text.
    // Doubling "&" after the cut keeps a pair from being split.
    QString shown = (label + e.Text).left(CaptionLength - access.size());
    const bool cut = access.size() + shown.size() == CaptionLength;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    if (cut)
        shown += QLatin1String("...");
    return access + shown;
}
