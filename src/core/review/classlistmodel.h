#pragma once

#include "core/review/classentry.h"
#include "core/review/classfilter.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class TermDatabase;

// The program's class lists: the review's class filter and the lists of the quiz set-ups and
// the test file. They all show the same rows, "[ All Classes ]" and "[ Combination of
// Classes... ]" and then each class of the database, and share one combination of classes.
// The class filter keeps its own position; the other lists stand where the program last put
// them, which the user may change in each list.
class ClassListModel : public QObject
{
    Q_OBJECT

public:
    // Positions of the two rows that head every class list.
    static constexpr int AllClassesPosition = 0;
    static constexpr int CombinationPosition = 1;

    // Where the class combination dialog was opened from.
    enum class ChosenFrom { ClassFilter, OtherList };

    explicit ClassListModel(QObject *parent = nullptr);

    // The rows from the term table, the combination emptied and every list on "[ All Classes
    // ]"; rebuilt() follows, then otherListsSelected().
    void build(const TermDatabase &database);
    // Whether the lists were built since the program started; before, every list is empty.
    bool isBuilt() const { return m_built; }

    // The classes of the last build, sorted as the lists show them.
    const QList<ClassEntry> &classes() const { return m_classes; }
    int DistinctClassCount() const { return int(m_classes.size()); }
    // TermCount at the last build.
    int totalTermCount() const { return m_totalTermCount; }
    // The rows of every list: the two heading rows, then the classes as a screen shows them.
    QStringList rows() const;
    // The class at `position` of a list, whole (a row shows a long class cut short); empty for
    // the two heading rows.
    QString classAt(int position) const;

    // The review's class filter.
    int filterPosition() const { return m_filterPosition; }
    // The user chose `position` in the filter's own list.
    void chooseFilterPosition(int position) { m_filterPosition = position; }
    ClassFilter classFilter() const;

    int otherListsPosition() const { return m_otherListsPosition; }

    // The classes of "Classes To Use:" as the class combination dialog last closed, sorted.
    const QList<ClassEntry> &combination() const { return m_combination; }
    int CombinationTermCount() const;
    // The class combination dialog closed, by OK (`accepted`) or Cancel, holding `combination`.
    // Cancel or an empty combination puts every list on "[ All Classes ]", a combination of one
    // class puts them on that class, two or more keep them where they are. Opened from the
    // class filter, the other lists then take the filter's position.
    void applyCombination(bool accepted, const QList<ClassEntry> &combination, ChosenFrom from);

signals:
    // The rows changed: every list shows them again.
    void rebuilt();
    // The program put the class filter on `position`.
    void filterSelected(int position);
    // The program put every other list on `position`.
    void otherListsSelected(int position);

private:
    void selectEveryList(int position);
    void selectOtherLists(int position);

    QList<ClassEntry> m_classes;
    int m_totalTermCount = 0;
    bool m_built = false;
    int m_filterPosition = AllClassesPosition;
    int m_otherListsPosition = AllClassesPosition;
    QList<ClassEntry> m_combination;
};
