#pragma once

#include "core/editor/factbufferentry.h"

#include "core/database/subcategoryrecord.h"

#include <QList>
#include <QString>

// The ten most recently cut or copied facts, most recent first. It belongs to the program, not
// to a database: it outlives the editor and a change of database, and a code is matched against
// the subcategories open when a caption is built or an entry pasted. The filled entries come
// first and no two hold the same text.
class FactBuffer
{
public:
    static constexpr int EntryCount = 10;
    static constexpr int CaptionLength = 60;

    FactBuffer();

    // AddToFactBuffer: the fact goes to the front with the code given, moving the entries
    // before it down; a text already held moves to the front and takes the new code, any other
    // drops entry 9. An empty text changes nothing.
    void add(const QString &text, const QString &code);
    // "&Clear Buffer".
    void clear();

    // Position 0 to 9.
    const FactBufferEntry &entry(int n) const { return m_entries[n]; }
    // No filled entry: the buffer items and the separator above them are hidden and
    // "&Clear Buffer" is disabled.
    bool isEmpty() const { return m_entries.front().Text.isEmpty(); }

    // The caption of the fact menu item of entry n, empty when the entry is empty (the item is
    // hidden): "&1  " to "&9  " or "1&0  ", then the name of the subcategory holding the entry's
    // code and ":  ", then the text; cut to 60 characters and ended with "..." when that long.
    // An "&" of the name or text is doubled, so it shows as itself and takes no access key.
    QString itemCaption(int n, const QList<SubcategoryRecord> &subcategories) const;
    // "&1  " to "&9  " for positions 0 to 8, "1&0  " for position 9.
    static QString accessPart(int n);

private:
    QList<FactBufferEntry> m_entries;
};
