/*
 * Lets the user divide the classes between two sorted lists, each entry being in one of them at a
 * time. setClasses starts over with everything on the available side. Buttons and double-clicks
 * both end in moveEntry, whose returned term count is added to or taken from
 * m_combinationTermCount, so the total follows the right-hand list without a recount. Each item
 * carries its class name and term count as data, and moves, sorting and the final result read
 * those, not the visible text.
 */
#include "ui/review/classcombinationdialog.h"

#include "ui/platform/accessiblenames.h"
#include "ui/platform/contexthelp.h"
#include "core/platform/screentext.h"
#include "ui/platform/formcontrols.h"
#include "ui/platform/windowplacement.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// 6300 x 4200 twips at 15 twips a pixel.
constexpr int DialogWidth = 420;
constexpr int DialogHeight = 280;

// The count travels with the item, so a move needs no lookup in the class lists.
constexpr int TermCountRole = Qt::UserRole;
// The class whole; the entry shows it as a screen can.
constexpr int ClassRole = Qt::UserRole + 1;

QString classOf(const QListWidgetItem *item)
{
    return item->data(ClassRole).toString();
}

// The class lists sort without regard to case; two classes that differ only in case keep a
// fixed order between them.
bool sortsBefore(const QString &a, const QString &b)
{
    // "biology" and "Biology" compare as 0 here, and the second comparison puts "Biology" first
    // because B has the lower code. Without it their order would depend on which was inserted
    // first.
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

// Relies on the list being sorted already: the scan stops at the first entry that belongs after
// the new one. Inserting Biology into Art, Chemistry passes Art and stops at row 1. An empty list
// gives row 0, and a name after all others is appended.
void insertSorted(QListWidget *list, const QString &name, int termCount)
{
    int row = 0;
    while (row < list->count() && !sortsBefore(name, classOf(list->item(row))))
        ++row;
    auto *item = new QListWidgetItem(ScreenText::cut(name));
    item->setData(ClassRole, name);
    item->setData(TermCountRole, termCount);
    list->insertItem(row, item);
}

void clearSelection(QListWidget *list)
{
    // Clearing the selection leaves the current row set, so that is removed as well.
    list->clearSelection();
    list->setCurrentRow(-1);
}

}

// The close button of the title bar ends the dialog as Rejected, just like Cancel.
ClassCombinationDialog::ClassCombinationDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(u"frm_comb"_s);
    ContextHelp::setContextNumber(this, HelpContext);
    setWindowTitle(u"Combination Of Classes..."_s);
    setFont(FormControls::formFont(true));

    const auto makeList = [this](const QString &name) {
        auto *list = new QListWidget(this);
        list->setObjectName(name);
        // moveEntry moves one entry at a time and looks only at the first selected one.
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setMinimumSize(120, 120);
        return list;
    };

    m_availableLabel = FormControls::label(this, "Label1", u"Classes Available:"_s);
    m_availableList = makeList(u"List1"_s);
    m_toUseLabel = FormControls::label(this, "Label2", u"Classes To Use:"_s);
    m_toUseList = makeList(u"List2"_s);
    AccessibleNames::labelField(m_availableLabel, m_availableList);
    AccessibleNames::labelField(m_toUseLabel, m_toUseList);
    // No button is the default one, so Enter in a list presses nothing; Enter on a button
    // presses that button (see keyPressEvent).
    m_addButton = FormControls::button(this, "Command1", u"Add --->"_s);
    m_removeButton = FormControls::button(this, "Command2", u"<--- Remove"_s);
    m_totalCaption = FormControls::label(this, "Label3", u"Total Terms Available:"_s);
    m_totalCount = FormControls::label(this, "Label4", u"0"_s);
    m_combinationCaption = FormControls::label(this, "Label5", u"Terms in Selected Classes:"_s);
    m_combinationCount = FormControls::label(this, "Label6", u"0"_s);
    m_okButton = FormControls::button(this, "Command3", u"OK"_s);
    m_cancelButton = FormControls::button(this, "Command4", u"Cancel"_s);

    auto *moveButtons = new QVBoxLayout;
    moveButtons->addStretch(1);
    moveButtons->addWidget(m_addButton);
    moveButtons->addWidget(m_removeButton);
    moveButtons->addStretch(1);

    auto *counts = new QGridLayout;
    counts->addWidget(m_totalCaption, 0, 0);
    counts->addWidget(m_totalCount, 0, 1);
    counts->addWidget(m_combinationCaption, 1, 0);
    counts->addWidget(m_combinationCount, 1, 1);
    // The empty third column takes the spare width, which keeps each number next to its caption.
    counts->setColumnStretch(2, 1);

    auto *closeButtons = new QVBoxLayout;
    closeButtons->addWidget(m_okButton);
    closeButtons->addWidget(m_cancelButton);

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_availableLabel, 0, 0);
    layout->addWidget(m_toUseLabel, 0, 2);
    layout->addWidget(m_availableList, 1, 0);
    layout->addLayout(moveButtons, 1, 1);
    layout->addWidget(m_toUseList, 1, 2);
    layout->addLayout(counts, 2, 0, 1, 2);
    layout->addLayout(closeButtons, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    // Spare height goes to the row of the lists; the two list columns share the spare width
    // equally.
    layout->setRowStretch(1, 1);
    // Fixed size: 420 x 280 pixels, or more when the desktop font needs it.
    const QSize needed = layout->minimumSize();
    // Each direction is decided separately: a layout needing 450 x 260 gives a dialog of 450 x
    // 280.
    setFixedSize(std::max(DialogWidth, needed.width()), std::max(DialogHeight, needed.height()));

    connect(m_addButton, &QPushButton::clicked, this, &ClassCombinationDialog::addClass);
    connect(m_removeButton, &QPushButton::clicked, this, &ClassCombinationDialog::removeClass);
    connect(m_availableList, &QListWidget::itemDoubleClicked, this, &ClassCombinationDialog::addDoubleClicked);
    connect(m_toUseList, &QListWidget::itemDoubleClicked, this,
            &ClassCombinationDialog::removeDoubleClicked);
    connect(m_okButton, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void ClassCombinationDialog::setClasses(const QList<ClassEntry> &classes, int totalTermCount)
{
    // Both lists must be emptied, as classes the user had moved would otherwise appear on both
    // sides after the refill.
    m_availableList->clear();
    m_toUseList->clear();
    for (const ClassEntry &entry : classes)
        insertSorted(m_availableList, entry.Class, entry.TermCount);
    clearSelection(m_availableList);
    // Shown as the caller gave it, not added up from the entries.
    m_totalCount->setText(QString::number(totalTermCount));
    m_combinationTermCount = 0;
    showCombinationTermCount();
}

QList<ClassEntry> ClassCombinationDialog::ClassCombination() const
{
    QList<ClassEntry> combination;
    combination.reserve(m_toUseList->count());
    for (int row = 0; row < m_toUseList->count(); ++row) {
        const QListWidgetItem *item = m_toUseList->item(row);
        // The count comes from the item's data, as it was when setClasses last ran.
        combination.append({classOf(item), item->data(TermCountRole).toInt()});
    }
    return combination;
}

int ClassCombinationDialog::CombinationTermCount() const
{
    return m_combinationTermCount;
}

void ClassCombinationDialog::showEvent(QShowEvent *event)
{
    // Centred on the screen the first time only; later openings keep where the user put it.
    if (!m_shownBefore) {
        m_shownBefore = true;
        WindowPlacement::centreOnScreen(*this);
    }
    QDialog::showEvent(event);
}

void ClassCombinationDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // With the focus in a list the cast gives null and the key goes on to QDialog, which also
        // turns Escape into a rejection.
        if (auto *button = qobject_cast<QPushButton *>(focusWidget())) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void ClassCombinationDialog::addClass()
{
    // With nothing left to move, moveEntry returns 0 and the total stays. Adding a class of 30
    // terms to a total of 12 gives 42, and removing it gives 12 again.
    m_combinationTermCount += moveEntry(m_availableList, m_toUseList);
    showCombinationTermCount();
}

void ClassCombinationDialog::removeClass()
{
    m_combinationTermCount -= moveEntry(m_toUseList, m_availableList);
    showCombinationTermCount();
}

void ClassCombinationDialog::addDoubleClicked(QListWidgetItem *item)
{
    // addClass moves whatever is selected, not `item`. If the double-clicked entry is not the
    // selected one, a different entry would be moved, so nothing is done.
    if (item && item->isSelected())
        addClass();
}

void ClassCombinationDialog::removeDoubleClicked(QListWidgetItem *item)
{
    if (item && item->isSelected())
        removeClass();
}

int ClassCombinationDialog::moveEntry(QListWidget *from, QListWidget *to)
{
    // takeItem would return null for an empty list, and the item is used without a check below.
    if (from->count() == 0)
        return 0;
    const QList<QListWidgetItem *> selected = from->selectedItems();
    const int row = selected.isEmpty() ? 0 : from->row(selected.first());
    // takeItem removes the item from the list and passes its ownership here. insertSorted makes a
    // new item for the other list, so this one is deleted once its name and count have been read.
    QListWidgetItem *item = from->takeItem(row);
    const int termCount = item->data(TermCountRole).toInt();
    insertSorted(to, classOf(item), termCount);
    delete item;
    // The list moved from has no selected entry left: its next move takes the first entry
    // unless the user picks another.
    clearSelection(from);
    return termCount;
}

void ClassCombinationDialog::showCombinationTermCount()
{
    m_combinationCount->setText(QString::number(m_combinationTermCount));
}
