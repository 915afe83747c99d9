/*
 * Keeps the rows sorted at insertion, so no separate sort is needed; lookups go by row or by exact
 * name.
 */
#include "core/editor/termlist.h"

void TermList::rebuild(const TermDatabase &db)
{
    m_rows.clear();
    // TermTable counts from 1, which leaves 0 free as positionAt's answer for no row.
    for (int t = 1; t <= db.TermCount; ++t)
        insert(db.TermTable[t].Term, t);
}

int TermList::insert(const QString &name, int position)
{
    int row = 0;
    // Passing equal names too puts a newcomer last among them: "pear" inserted into "apple",
    // "Pear" takes row 2.
    while (row < count() && m_rows[row].name.compare(name, Qt::CaseInsensitive) <= 0)
        ++row;
    m_rows.insert(row, Row{name, position});
    return row;
}

void TermList::removeRow(int row)
{
    if (holdsRow(row))
        m_rows.removeAt(row);
}

QString TermList::nameAt(int row) const
{
    return holdsRow(row) ? m_rows[row].name : QString();
}

int TermList::positionAt(int row) const
{
    return holdsRow(row) ? m_rows[row].position : 0;
}

int TermList::rowOfName(const QString &name) const
{
    for (int row = 0; row < count(); ++row) {
        // Case counts here, unlike in the sort.
        if (m_rows[row].name == name)
            return row;
    }
    return -1;
}

QStringList TermList::names() const
{
    QStringList all;
    all.reserve(count());
    for (const Row &row : m_rows)
        all.append(row.name);
    return all;
}
