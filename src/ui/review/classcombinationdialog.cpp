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
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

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
    list->clearSelection();
    list->setCurrentRow(-1);
}

}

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
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setMinimumSize(120, 120);
        return list;
    };

    Label1 = FormControls::label(this, "Label1", u"Classes Available:"_s);
    List1 = makeList(u"List1"_s);
    Label2 = FormControls::label(this, "Label2", u"Classes To Use:"_s);
    List2 = makeList(u"List2"_s);
    AccessibleNames::labelField(Label1, List1);
    AccessibleNames::labelField(Label2, List2);
    // No button is the default one, so Enter in a list presses nothing; Enter on a button
    // presses that button (see keyPressEvent).
    Command1 = FormControls::button(this, "Command1", u"Add --->"_s);
    Command2 = FormControls::button(this, "Command2", u"<--- Remove"_s);
    Label3 = FormControls::label(this, "Label3", u"Total Terms Available:"_s);
    Label4 = FormControls::label(this, "Label4", u"0"_s);
    Label5 = FormControls::label(this, "Label5", u"Terms in Selected Classes:"_s);
    Label6 = FormControls::label(this, "Label6", u"0"_s);
    Command3 = FormControls::button(this, "Command3", u"OK"_s);
    Command4 = FormControls::button(this, "Command4", u"Cancel"_s);

    auto *moveButtons = new QVBoxLayout;
    moveButtons->addStretch(1);
    moveButtons->addWidget(Command1);
    moveButtons->addWidget(Command2);
    moveButtons->addStretch(1);

    auto *counts = new QGridLayout;
    counts->addWidget(Label3, 0, 0);
    counts->addWidget(Label4, 0, 1);
    counts->addWidget(Label5, 1, 0);
    counts->addWidget(Label6, 1, 1);
    counts->setColumnStretch(2, 1);

    auto *closeButtons = new QVBoxLayout;
    closeButtons->addWidget(Command3);
    closeButtons->addWidget(Command4);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Label2, 0, 2);
    layout->addWidget(List1, 1, 0);
    layout->addLayout(moveButtons, 1, 1);
    layout->addWidget(List2, 1, 2);
    layout->addLayout(counts, 2, 0, 1, 2);
    layout->addLayout(closeButtons, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(1, 1);
    // Fixed size: 420 x 280 pixels, or more when the desktop font needs it.
    const QSize needed = layout->minimumSize();
    setFixedSize(std::max(DialogWidth, needed.width()), std::max(DialogHeight, needed.height()));

    connect(Command1, &QPushButton::clicked, this, &ClassCombinationDialog::addClass);
    connect(Command2, &QPushButton::clicked, this, &ClassCombinationDialog::removeClass);
    connect(List1, &QListWidget::itemDoubleClicked, this, &ClassCombinationDialog::addDoubleClicked);
    connect(List2, &QListWidget::itemDoubleClicked, this,
            &ClassCombinationDialog::removeDoubleClicked);
    connect(Command3, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(Command4, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void ClassCombinationDialog::setClasses(const QList<ClassEntry> &classes, int totalTermCount)
{
    List1->clear();
    List2->clear();
    for (const ClassEntry &entry : classes)
        insertSorted(List1, entry.Class, entry.TermCount);
    clearSelection(List1);
    Label4->setText(QString::number(totalTermCount));
    m_combinationTermCount = 0;
    showCombinationTermCount();
}

QList<ClassEntry> ClassCombinationDialog::ClassCombination() const
{
    QList<ClassEntry> combination;
    combination.reserve(List2->count());
    for (int row = 0; row < List2->count(); ++row) {
        const QListWidgetItem *item = List2->item(row);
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
        if (auto *button = qobject_cast<QPushButton *>(focusWidget())) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void ClassCombinationDialog::addClass()
{
    m_combinationTermCount += moveEntry(List1, List2);
    showCombinationTermCount();
}

void ClassCombinationDialog::removeClass()
{
    m_combinationTermCount -= moveEntry(List2, List1);
    showCombinationTermCount();
}

void ClassCombinationDialog::addDoubleClicked(QListWidgetItem *item)
{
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
    if (from->count() == 0)
        return 0;
    const QList<QListWidgetItem *> selected = from->selectedItems();
    const int row = selected.isEmpty() ? 0 : from->row(selected.first());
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
    Label6->setText(QString::number(m_combinationTermCount));
}
