#pragma once

#include "core/database/termdatabase.h"

#include <QList>
#include <QString>

// The editor's term list: the names of the table's terms in alphabetical order ignoring case,
// each row knowing the TermTable position of its term. Equal names keep table order among
// themselves, so the list reads the same however it was built.
class TermList
{
public:
    // Every term of the table, 1 to TermCount.
    void rebuild(const TermDatabase &db);
    void clear() { m_rows.clear(); }

    // Adds `name` for the term at `position` where the sort rule puts it, after the names equal
    // to it; the row it took.
    int insert(const QString &name, int position);
    // A row outside the list removes nothing.
    void removeRow(int row);

    int count() const { return int(m_rows.size()); }
    bool holdsRow(int row) const { return row >= 0 && row < count(); }
    // Empty, or 0, for a row outside the list.
    QString nameAt(int row) const;
    int positionAt(int row) const;
    // The first row showing exactly `name`, or -1.
    int rowOfName(const QString &name) const;
    QStringList names() const;

private:
    struct Row
    {
        QString name;
        int position = 0;
    };
    QList<Row> m_rows;
};
