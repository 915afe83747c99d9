#include "ui/editor/subcategorymanagerdialog.h"

#include "core/editor/editormessages.h"
#include "core/editor/removesubcategoryreferences.h"

#include "core/database/databaseevents.h"
#include "core/database/termdatabase.h"
#include "ui/platform/accessiblenames.h"
#include "ui/platform/busycursor.h"
#include "core/platform/dialogs.h"
#include "ui/platform/formcontrols.h"
#include "core/platform/helpengine.h"
#include "core/platform/screentext.h"

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int CodeRole = Qt::UserRole;

}

SubcategoryManagerDialog::SubcategoryManagerDialog(TermDatabase &database, DatabaseEvents &events, Dialogs &dialogs,
                                                   QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_database(database)
    , m_events(events)
    , m_dialogs(dialogs)
{
    setObjectName(u"frm_subs"_s);
    setWindowTitle(u"Subcategories..."_s);
    setFont(FormControls::formFont(true));

    Label1 = FormControls::label(this, "Label1");
    Text1 = new QLineEdit(this);
    Text1->setObjectName(u"Text1"_s);
    // Its label is a prompt that may quote a subcategory's name, "&" and all, so it is no buddy.
    Text1->setAccessibleName(u"Subcategory name"_s);
    Label3 = FormControls::label(this, "Label3");
    List1 = new QListWidget(this);
    List1->setObjectName(u"List1"_s);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The count above it ("3 subcategories--") changes; the name stays.
    Label3->setBuddy(List1);
    List1->setAccessibleName(u"Subcategories"_s);
    // Enter in the name box is the box's own; no button is pressed by it.
    Command1 = FormControls::button(this, "Command1", u"&New"_s);
    Command2 = FormControls::button(this, "Command2", u"&Rename"_s);
    Command3 = FormControls::button(this, "Command3", u"&Delete"_s);
    Label2 = FormControls::label(this, "Label2", u"Arrange:"_s);
    Command5 = FormControls::button(this, "Command5", u"&Up"_s);
    Command6 = FormControls::button(this, "Command6", u"D&own"_s);
    Command4 = FormControls::button(this, "Command4", u"&Close"_s);

    Label1->setGeometry(12, 10, 250, 17);
    Text1->setGeometry(12, 28, 250, 24);
    Label3->setGeometry(12, 62, 250, 17);
    List1->setGeometry(12, 80, 250, 170);
    Command1->setGeometry(276, 28, 96, 26);
    Command2->setGeometry(276, 60, 96, 26);
    Command3->setGeometry(276, 92, 96, 26);
    Label2->setGeometry(276, 132, 96, 17);
    Command5->setGeometry(276, 150, 96, 26);
    Command6->setGeometry(276, 182, 96, 26);
    Command4->setGeometry(276, 224, 96, 26);
    setFixedSize(384, 262);

    Text1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &SubcategoryManagerDialog::newEntry);
    connect(Command2, &QPushButton::clicked, this, &SubcategoryManagerDialog::renameEntry);
    connect(Command3, &QPushButton::clicked, this, &SubcategoryManagerDialog::deleteEntry);
    connect(Command4, &QPushButton::clicked, this, &SubcategoryManagerDialog::closeManager);
    connect(Command5, &QPushButton::clicked, this, &SubcategoryManagerDialog::moveUp);
    connect(Command6, &QPushButton::clicked, this, &SubcategoryManagerDialog::moveDown);
    connect(List1, &QListWidget::itemDoubleClicked, this, &SubcategoryManagerDialog::renameEntry);

    auto *help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, [this] {
        if (m_helpEngine)
            m_helpEngine->showContext(HelpContext);
    });
    addAction(help);
}

void SubcategoryManagerDialog::prepare()
{
    m_list = SubcategoryList(m_database.SubcategoryTable);
    m_referencesRemoved = false;
    fillList(-1);
    Text1->clear();
    Text1->setEnabled(false);
    Label1->clear();
    showCount();
}

void SubcategoryManagerDialog::fillList(int selectedRow)
{
    List1->clear();
    for (const SubcategoryRecord &entry : m_list.entries()) {
        auto *item = new QListWidgetItem(ScreenText::cut(entry.Name), List1);
        item->setData(CodeRole, int(entry.Code.unicode()));
    }
    if (selectedRow >= 0 && selectedRow < List1->count())
        List1->setCurrentRow(selectedRow);
    else
        List1->setCurrentRow(-1);
}

void SubcategoryManagerDialog::showCount()
{
    Label3->setText(QString::number(m_list.size()) + u" subcategories--"_s);
}

int SubcategoryManagerDialog::selectedRow() const
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    return selected.isEmpty() ? -1 : List1->row(selected.first());
}

void SubcategoryManagerDialog::startEntry(const QString &prompt, const QString &text)
{
    Label1->setText(prompt);
    Text1->setEnabled(true);
    Text1->setText(text);
    Text1->setFocus();
    Text1->selectAll();
}

void SubcategoryManagerDialog::endEntry()
{
    Text1->clear();
    Text1->setEnabled(false);
    Label1->clear();
}

void SubcategoryManagerDialog::refusedEntry(const EditorMessage &message)
{
    m_dialogs.notice(message.text, message.title, message.icon);
    Text1->setFocus();
    Text1->selectAll();
}

void SubcategoryManagerDialog::newEntry()
{
    m_mode = EntryMode::New;
    if (std::optional<EditorMessage> full = m_list.newProblem()) {
        m_dialogs.notice(full->text, full->title, full->icon);
        return;
    }
    startEntry(u"Enter new subcategory:"_s, QString());
}

void SubcategoryManagerDialog::renameEntry()
{
    m_mode = EntryMode::Rename;
    if (m_list.size() == 0) {
        const EditorMessage message = EditorMessages::noSubcategoriesToRename();
        m_dialogs.notice(message.text, message.title, message.icon);
        return;
    }
    const int row = selectedRow();
    if (row < 0) {
        const EditorMessage message = EditorMessages::selectSubcategoryToRename();
        m_dialogs.notice(message.text, message.title, message.icon);
        return;
    }
    const QString name = m_list.entries().at(row).Name;
    startEntry(u"Rename '"_s + name + u"'--"_s, name);
}

void SubcategoryManagerDialog::nameEntered()
{
    const QString name = Text1->text();
    if (m_mode == EntryMode::Rename) {
        const int row = selectedRow();
        const SubcategoryList::EntryChange change = m_list.rename(row, name);
        if (change.refusal) {
            refusedEntry(*change.refusal);
            return;
        }
        if (change.changed)
            List1->item(row)->setText(ScreenText::cut(m_list.entries().at(row).Name));
        endEntry();
        return;
    }
    const SubcategoryList::EntryChange change = m_list.add(name);
    if (change.refusal) {
        refusedEntry(*change.refusal);
        return;
    }
    if (change.changed) {
        const SubcategoryRecord &added = m_list.entries().last();
        auto *item = new QListWidgetItem(ScreenText::cut(added.Name), List1);
        item->setData(CodeRole, int(added.Code.unicode()));
        showCount();
    }
    endEntry();
}

void SubcategoryManagerDialog::deleteEntry()
{
    const int row = selectedRow();
    if (row < 0) {
        const EditorMessage message = EditorMessages::selectSubcategoryToDelete();
        m_dialogs.notice(message.text, message.title, message.icon);
        return;
    }
    const SubcategoryRecord entry = m_list.entries().at(row);
    const EditorMessage question = EditorMessages::confirmDeleteSubcategory(entry.Name);
    if (m_dialogs.message(question.text, question.title, question.icon, MessageButtons::OkCancel)
        != MessageAnswer::Ok)
        return;
    int removed = 0;
    {
        BusyCursor busy;
        removed = RemoveSubcategoryReferences(m_database, entry.Code);
        m_referencesRemoved = true;
        m_list.removeAt(row);
        delete List1->takeItem(row);
        List1->setCurrentRow(-1);
        showCount();
    }
    const EditorMessage report = EditorMessages::referencesDeleted(removed);
    m_dialogs.notice(report.text, report.title, report.icon);
}

void SubcategoryManagerDialog::moveUp()
{
    moveEntry(true);
}

void SubcategoryManagerDialog::moveDown()
{
    moveEntry(false);
}

void SubcategoryManagerDialog::moveEntry(bool up)
{
    const int row = selectedRow();
    if (row < 0) {
        const EditorMessage message = EditorMessages::selectSubcategoryToMove();
        m_dialogs.notice(message.text, message.title, message.icon);
        return;
    }
    const bool moved = up ? m_list.moveUp(row) : m_list.moveDown(row);
    if (moved)
        fillList(up ? row - 1 : row + 1);
}

void SubcategoryManagerDialog::closeManager()
{
    endEntry();
    if (m_referencesRemoved || m_list.entries() != m_database.SubcategoryTable)
        m_events.setSaved(false);
    m_list.writeTo(m_database);
    done(QDialog::Accepted);
}

void SubcategoryManagerDialog::reject()
{
}

bool SubcategoryManagerDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                nameEntered();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving the box for another control abandons the entry; a message box or a menu
            // coming up in front does not.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && Text1->isEnabled())
                endEntry();
        }
    }
    return QDialog::eventFilter(watched, event);
}
