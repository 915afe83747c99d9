/*
 * Edits a working copy of the subcategory table; the database sees nothing of it until writeTo
 * hands the entries back. The problem queries return the message that forbids an action, or
 * nothing when it may go ahead. add and rename make such checks themselves before they touch an
 * entry, while the moves and the removal just ignore an index that does not fit.
 */
#include "core/editor/subcategorylist.h"

#include "core/editor/editorguards.h"
#include "core/editor/editormessages.h"
#include "core/editor/subcategorycodeof.h"

#include "core/database/dtbrules.h"

#include <algorithm>

// first() needs a count no larger than the list, hence the minimum; entries of a table beyond the
// limit are dropped from the copy.
SubcategoryList::SubcategoryList(const QList<SubcategoryRecord> &table)
    : m_entries(table.first(std::min(table.size(), qsizetype(TermDatabase::SubcategoryLimit))))
{
}

QList<QChar> SubcategoryList::codes() const
{
    QList<QChar> codes;
    codes.reserve(m_entries.size());
    for (const SubcategoryRecord &entry : m_entries)
        codes.append(entry.Code);
    return codes;
}

std::optional<EditorMessage> SubcategoryList::newProblem() const
{
    if (size() >= TermDatabase::SubcategoryLimit)
        return EditorMessages::subcategoryLimitReached();
    return std::nullopt;
}

std::optional<EditorMessage> SubcategoryList::renameProblem(int selected) const
{
    // Tested before the selection, since an empty list has no valid index and would otherwise ask
    // the user to select something.
    if (size() == 0)
        return EditorMessages::noSubcategoriesToRename();
    if (!holdsIndex(selected))
        return EditorMessages::selectSubcategoryToRename();
    return std::nullopt;
}

std::optional<EditorMessage> SubcategoryList::deleteProblem(int selected) const
{
    if (!holdsIndex(selected))
        return EditorMessages::selectSubcategoryToDelete();
    return std::nullopt;
}

std::optional<EditorMessage> SubcategoryList::moveProblem(int selected) const
{
    if (!holdsIndex(selected))
        return EditorMessages::selectSubcategoryToMove();
    return std::nullopt;
}

bool SubcategoryList::holdsIndex(int index) const
{
    return index >= 0 && index < size();
}

bool SubcategoryList::holdsName(const QString &name) const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(),
                       [&](const SubcategoryRecord &entry) { return entry.Name == name; });
}

SubcategoryList::EntryChange SubcategoryList::add(const QString &name)
{
    // A blank name would read back as an empty one.
    if (DtbRules::readsAsBlank(name))
        return {};
    // A full list is reported before a duplicate name, so at the limit the user sees the limit
    // message whatever was typed.
    if (std::optional<EditorMessage> full = newProblem())
        return {false, full};
    if (holdsName(name))
        return {false, EditorMessages::subcategoryExists()};
    if (std::optional<EditorMessage> problem = EditorGuards::subcategoryNameProblem(name))
        return {false, problem};
    // codes() is evaluated before the append, so it lists just the older entries and the new one
    // cannot clash with itself.
    m_entries.append({name, SubcategoryCodeOf(name, codes())});
    return {true, std::nullopt};
}

SubcategoryList::EntryChange SubcategoryList::rename(int index, const QString &name)
{
    // The range test comes first because it guards m_entries[index]. The entry's own name must be
    // sorted out here: holdsName below searches this entry too and would refuse it as a duplicate.
    if (index < 0 || index >= size() || name == m_entries[index].Name
        || DtbRules::readsAsBlank(name))
        return {};
    if (holdsName(name))
        return {false, EditorMessages::renameToExisting()};
    if (std::optional<EditorMessage> problem = EditorGuards::subcategoryNameProblem(name))
        return {false, problem};
    m_entries[index].Name = name;
    return {true, std::nullopt};
}

bool SubcategoryList::moveUp(int index)
{
    if (index < 1 || index >= size())
        return false;
    m_entries.swapItemsAt(index, index - 1);
    return true;
}

bool SubcategoryList::moveDown(int index)
{
    // In a list of three the last index that can move down is 1; in an empty one size() - 1 is -1,
    // so index 0 is turned away as well.
    if (index < 0 || index >= size() - 1)
        return false;
    m_entries.swapItemsAt(index, index + 1);
    return true;
}

void SubcategoryList::removeAt(int index)
{
    if (index >= 0 && index < size())
        m_entries.removeAt(index);
}

void SubcategoryList::writeTo(TermDatabase &db) const
{
    // Replaces the whole table, order included. An empty list leaves HasSubcategories as it was.
    db.SubcategoryTable = m_entries;
    if (!m_entries.isEmpty())
        db.HasSubcategories = true;
}
