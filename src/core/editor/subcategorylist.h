#pragma once

#include "core/editor/editormessage.h"

#include "core/database/subcategoryrecord.h"
#include "core/database/termdatabase.h"

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

// The subcategory manager's own list, in table order; it goes back into SubcategoryTable when
// the manager closes. Codes never change once given, whatever is renamed or moved.
class SubcategoryList
{
public:
    // The result of a name typed for a new or a renamed entry.
    struct EntryChange
    {
        bool changed = false;
        // The box to show; the name box keeps the focus with its text selected.
        std::optional<EditorMessage> refusal;
    };

    explicit SubcategoryList(const QList<SubcategoryRecord> &table = {});

    const QList<SubcategoryRecord> &entries() const { return m_entries; }
    int size() const { return int(m_entries.size()); }
    QList<QChar> codes() const;

    // "&New" is refused once ten entries exist.
    std::optional<EditorMessage> newProblem() const;
    // "&Rename" needs an entry to rename, and the one selected (index, or -1 for none);
    // "&Delete", "&Up" and "D&own" need an entry selected.
    std::optional<EditorMessage> renameProblem(int selected) const;
    std::optional<EditorMessage> deleteProblem(int selected) const;
    std::optional<EditorMessage> moveProblem(int selected) const;
    // A new entry: an empty or blank name adds nothing; a name an entry already has (exact,
    // case-sensitive) or one the file cannot carry is refused; otherwise the name, as typed,
    // is appended with the code SubcategoryCodeOf gives it.
    EntryChange add(const QString &name);
    // The entry's own name or an empty or blank one changes nothing; another entry's name or
    // one the file cannot carry is refused; otherwise the entry takes the name and keeps its
    // code.
    EntryChange rename(int index, const QString &name);
    // Swap the entry with the one above or below; false (nothing moves) at either end.
    bool moveUp(int index);
    bool moveDown(int index);
    void removeAt(int index);

    // "&Close": the entries become SubcategoryTable; HasSubcategories is set when there are any.
    void writeTo(TermDatabase &db) const;

private:
    bool holdsName(const QString &name) const;
    bool holdsIndex(int index) const;

    QList<SubcategoryRecord> m_entries;
};
