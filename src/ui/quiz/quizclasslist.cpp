/*
 * Ties a class combo box to the shared class list model and keeps a count label and a size box in
 * step with the chosen entry. Model signals refill the rows or move the selection, while a user's
 * choice arrives through the combo box. The paths that change the selection end in fillCounts,
 * which turns the current entry into a ClassChoice and counts its terms. The widgets are handed in
 * by the owner and used through plain pointers.
 */
#include "ui/quiz/quizclasslist.h"

#include "core/quiz/quizorder.h"

#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "core/review/classlistmodel.h"
#include "ui/review/classcombinationchooser.h"
#include "ui/review/classlistrows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

QuizClassList::QuizClassList(TermDatabase &database, Session &session, ClassListModel &classLists,
                             ClassCombinationChooser &combination, QList<QuizMode> servedModes, QComboBox *list,
                             QLabel *caption, QLabel *available, QLineEdit *size, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_session(session)
    , m_classLists(classLists)
    , m_combination(combination)
    , m_servedModes(std::move(servedModes))
    , m_list(list)
    , m_caption(caption)
    , m_available(available)
    , m_size(size)
{
    // activated fires only for the user's choices, so the setCurrentIndex calls below do not come
    // back into classChosen and cannot open the combination dialog.
    connect(m_list, &QComboBox::activated, this, &QuizClassList::classChosen);
    connect(&m_classLists, &ClassListModel::rebuilt, this, &QuizClassList::showRows);
    connect(&m_classLists, &ClassListModel::otherListsSelected, this, &QuizClassList::showPosition);
    // Built after a database was opened: the rows and the counts as the lists left them.
    if (m_classLists.isBuilt()) {
        showRows();
        fillCounts();
    }
}

void QuizClassList::showRows()
{
    ClassListRows::fill(*m_list, m_classLists, m_classLists.otherListsPosition());
    // The caption label is optional; the other three widgets are used without a check.
    if (m_caption)
        m_caption->setText(u"Quiz by Class (%1 total):"_s.arg(m_classLists.DistinctClassCount()));
}

void QuizClassList::showPosition(int position)
{
    m_list->setCurrentIndex(position);
    fillCounts();
}

void QuizClassList::copyReviewClassChoice()
{
    // Held to the last row, in case this list has fewer rows than the filter's position calls for.
    // With no rows this gives -1, which leaves nothing selected.
    m_list->setCurrentIndex(qMin(m_classLists.filterPosition(), m_list->count() - 1));
    fillCounts();
}

int QuizClassList::availableCount() const
{
    // The label is the only place the count is kept; text that is not a number reads as 0.
    return m_available->text().toInt();
}

ClassChoice QuizClassList::classChoice() const
{
    const int position = m_list->currentIndex();
    // The comparison also takes in -1, the index of a combo box with no selection, as all classes.
    if (position <= ClassListModel::AllClassesPosition)
        return ClassChoice::allClasses();
    if (position == ClassListModel::CombinationPosition)
        return ClassChoice::combination();
    return ClassChoice::singleClass(m_classLists.classAt(position));
}

QStringList QuizClassList::classCombination() const
{
    QStringList classes;
    for (const ClassEntry &entry : m_classLists.combination())
        classes.append(entry.Class);
    return classes;
}

void QuizClassList::classChosen(int position)
{
    // The model is shared by several lists, so the session's mode decides whether this one may
    // open the dialog. QuizController sets the mode before it shows a set-up dialog; without that
    // the entry would only refresh the counts.
    if (position == ClassListModel::CombinationPosition && m_servedModes.contains(m_session.quizMode()))
        m_combination.choose(ClassListModel::ChosenFrom::OtherList);
    // After the combination dialog too: two or more classes leave this list on the
    // combination, whose count is written here.
    fillCounts();
}

void QuizClassList::fillCounts()
{
    int available = 0;
    const ClassChoice choice = classChoice();
    switch (choice.kind) {
    case ClassChoice::Kind::AllClasses:
        available = m_database.TermCount;
        break;
    case ClassChoice::Kind::Combination:
        available = m_classLists.CombinationTermCount();
        break;
    case ClassChoice::Kind::SingleClass:
        // A single class has its count taken from the size of the pool that quizPool builds for
        // it, with an empty last argument.
        available = int(quizPool(m_database, choice, {}).size());
        break;
    }
    m_available->setText(QString::number(available));
    // Choosing an entry always replaces the typed size by the full count.
    m_size->setText(QString::number(available));
}
