#include "ui/quiz/quizclasslist.h"

#include "core/quiz/quizorder.h"

#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "core/platform/dialogs.h"
#include "ui/review/classcombinationdialog.h"
#include "ui/review/reviewwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

QuizClassList::QuizClassList(TermDatabase &database, Session &session, ReviewWindow &window, Dialogs &dialogs,
                             QList<QuizMode> servedModes, QComboBox *list, QLabel *caption, QLabel *available,
                             QLineEdit *size, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_session(session)
    , m_window(window)
    , m_dialogs(dialogs)
    , m_servedModes(std::move(servedModes))
    , m_list(list)
    , m_available(available)
    , m_size(size)
{
    connect(m_list, &QComboBox::activated, this, &QuizClassList::classChosen);
    m_window.addClassList(m_list, caption);
    // Built after a database was opened, with its classes: the counts as the lists left them.
    if (m_list->count() > 0)
        fillCounts();
    connect(&m_window, &ReviewWindow::classListsSet, this, &QuizClassList::fillCounts);
}

void QuizClassList::copyReviewClassChoice()
{
    m_list->setCurrentIndex(qMin(m_window.classFilterPosition(), m_list->count() - 1));
    fillCounts();
}

int QuizClassList::availableCount() const
{
    return m_available->text().toInt();
}

ClassChoice QuizClassList::classChoice() const
{
    const int position = m_list->currentIndex();
    if (position <= ReviewWindow::AllClassesPosition)
        return ClassChoice::allClasses();
    if (position == ReviewWindow::CombinationPosition)
        return ClassChoice::combination();
    return ClassChoice::singleClass(m_window.classAt(position));
}

QStringList QuizClassList::classCombination() const
{
    QStringList classes;
    for (const ClassEntry &entry : m_window.classCombinationDialog().ClassCombination())
        classes.append(entry.Class);
    return classes;
}

void QuizClassList::classChosen(int position)
{
    if (position == ReviewWindow::CombinationPosition && m_servedModes.contains(m_session.QuizMode)) {
        const int result = m_dialogs.runModal(m_window.classCombinationDialog());
        m_window.applyCombinationDialog(result);
    }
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
        available = m_window.classCombinationDialog().CombinationTermCount();
        break;
    case ClassChoice::Kind::SingleClass:
        available = int(quizPool(m_database, choice, {}).size());
        break;
    }
    m_available->setText(QString::number(available));
    // Choosing an entry always replaces the typed size by the full count.
    m_size->setText(QString::number(available));
}
