/*
 * Keeps the class rows, the shared combination and two list positions, and signals each move the
 * program makes. selectEveryList() moves the filter and then passes the position on to
 * selectOtherLists(); classFilter() turns the filter's position back into a filter.
 */
#include "core/review/classlistmodel.h"

#include "core/database/termdatabase.h"
#include "core/platform/screentext.h"

using namespace Qt::StringLiterals;

ClassListModel::ClassListModel(QObject *parent)
    : QObject(parent)
{
}

void ClassListModel::build(const TermDatabase &database)
{
    m_classes = distinctClasses(database);
    m_totalTermCount = database.TermCount;
    m_built = true;
    m_combination.clear();
    m_filterPosition = AllClassesPosition;
    m_otherListsPosition = AllClassesPosition;
    // The new state is complete before this signal, so a slot can read rows() at once.
    // filterSelected() is not emitted here.
    emit rebuilt();
    selectOtherLists(AllClassesPosition);
}

QStringList ClassListModel::rows() const
{
    QStringList rows = {u"[ All Classes ]"_s, u"[ Combination of Classes... ]"_s};
    for (const ClassEntry &entry : m_classes)
        rows.append(ScreenText::cut(entry.Class));
    return rows;
}

QString ClassListModel::classAt(int position) const
{
    // Position 3 gives index 1. The heading rows give -2 and -1, for which value() returns an
    // empty entry.
    return m_classes.value(position - CombinationPosition - 1).Class;
}

ClassFilter ClassListModel::classFilter() const
{
    if (m_filterPosition <= AllClassesPosition)
        return ClassFilter::allClasses();
    if (m_filterPosition == CombinationPosition)
        return ClassFilter::combination(m_combination);
    return ClassFilter::oneClass(classAt(m_filterPosition));
}

int ClassListModel::CombinationTermCount() const
{
    int count = 0;
    for (const ClassEntry &entry : m_combination)
        count += entry.TermCount;
    return count;
}

void ClassListModel::applyCombination(bool accepted, const QList<ClassEntry> &combination, ChosenFrom from)
{
    // Stored before the check, so a cancelled dialog's classes are kept too.
    m_combination = combination;
    if (!accepted) {
        selectEveryList(AllClassesPosition);
        return;
    }
    if (combination.isEmpty()) {
        selectEveryList(AllClassesPosition);
    } else if (combination.size() == 1) {
        // A combination of one class becomes that class.
        int position = AllClassesPosition;
        // Index 0 becomes position 2; a class absent from the last build leaves the all-classes
        // row.
        for (int i = 0; i < m_classes.size(); ++i) {
            if (m_classes[i].Class == combination.first().Class) {
                position = CombinationPosition + 1 + i;
                break;
            }
        }
        selectEveryList(position);
    }
    // Matters for two or more classes, where nothing has moved yet. After the other branches it
    // only repeats the position.
    if (from == ChosenFrom::ClassFilter)
        selectOtherLists(m_filterPosition);
}

void ClassListModel::selectEveryList(int position)
{
    m_filterPosition = position;
    emit filterSelected(position);
    selectOtherLists(position);
}

void ClassListModel::selectOtherLists(int position)
{
    m_otherListsPosition = position;
    emit otherListsSelected(position);
}
