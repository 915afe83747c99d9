/*
 * Lets the user edit a working copy of the database's subcategory table and writes it back when
 * the dialog closes. prepare() loads the copy, the buttons change it, and closeManager() compares
 * it with the table, marks the database unsaved if they differ, and stores it. Adding and renaming
 * take two steps: the button opens the name box, then Enter in the box, caught by eventFilter(),
 * applies the text according to m_mode. List rows and entries of m_list share the same index, so
 * each change must be made to both. Deleting also changes the database itself straight away, which
 * m_referencesRemoved records until closing.
 */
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

    m_promptLabel = FormControls::label(this, "Label1");
    m_nameBox = new QLineEdit(this);
    m_nameBox->setObjectName(u"Text1"_s);
    // Its label is a prompt that may quote a subcategory's name, "&" and all, so it is no buddy.
    m_nameBox->setAccessibleName(u"Subcategory name"_s);
    m_countLabel = FormControls::label(this, "Label3");
    m_entryList = new QListWidget(this);
    m_entryList->setObjectName(u"List1"_s);
    m_entryList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The count above it ("3 subcategories--") changes; the name stays.
    m_countLabel->setBuddy(m_entryList);
    m_entryList->setAccessibleName(u"Subcategories"_s);
    // Enter in the name box is the box's own; no button is pressed by it.
    m_newButton = FormControls::button(this, "Command1", u"&New"_s);
    m_renameButton = FormControls::button(this, "Command2", u"&Rename"_s);
    m_deleteButton = FormControls::button(this, "Command3", u"&Delete"_s);
    m_arrangeLabel = FormControls::label(this, "Label2", u"Arrange:"_s);
    m_upButton = FormControls::button(this, "Command5", u"&Up"_s);
    m_downButton = FormControls::button(this, "Command6", u"D&own"_s);
    m_closeButton = FormControls::button(this, "Command4", u"&Close"_s);

    m_promptLabel->setGeometry(12, 10, 250, 17);
    m_nameBox->setGeometry(12, 28, 250, 24);
    m_countLabel->setGeometry(12, 62, 250, 17);
    m_entryList->setGeometry(12, 80, 250, 170);
    m_newButton->setGeometry(276, 28, 96, 26);
    m_renameButton->setGeometry(276, 60, 96, 26);
    m_deleteButton->setGeometry(276, 92, 96, 26);
    m_arrangeLabel->setGeometry(276, 132, 96, 17);
    m_upButton->setGeometry(276, 150, 96, 26);
    m_downButton->setGeometry(276, 182, 96, 26);
    m_closeButton->setGeometry(276, 224, 96, 26);
    // The sizes leave a 12 pixel margin: the buttons end at 276 + 96 = 372, the list at 80 + 170 =
    // 250, giving 384 x 262. Moving a control means working these out again.
    setFixedSize(384, 262);

    m_nameBox->installEventFilter(this);
    connect(m_newButton, &QPushButton::clicked, this, &SubcategoryManagerDialog::newEntry);
    connect(m_renameButton, &QPushButton::clicked, this, &SubcategoryManagerDialog::renameEntry);
    connect(m_deleteButton, &QPushButton::clicked, this, &SubcategoryManagerDialog::deleteEntry);
    connect(m_closeButton, &QPushButton::clicked, this, &SubcategoryManagerDialog::closeManager);
    connect(m_upButton, &QPushButton::clicked, this, &SubcategoryManagerDialog::moveUp);
    connect(m_downButton, &QPushButton::clicked, this, &SubcategoryManagerDialog::moveDown);
    connect(m_entryList, &QListWidget::itemDoubleClicked, this, &SubcategoryManagerDialog::renameEntry);

    auto *help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    // The help engine is set after construction and may be null, so it is looked up at each key
    // press.
    connect(help, &QAction::triggered, this, [this] {
        if (m_helpEngine)
            m_helpEngine->showContext(HelpContext);
    });
    addAction(help);
}

void SubcategoryManagerDialog::prepare()
{
    // The dialog is reused, so the copy and the flag from its last use must both be replaced here.
    m_list = SubcategoryList(m_database.SubcategoryTable);
    m_referencesRemoved = false;
    fillList(-1);
    m_nameBox->clear();
    m_nameBox->setEnabled(false);
    m_promptLabel->clear();
    showCount();
}

// Rebuilds the rows in the order of m_list. A row outside the list, such as the -1 from prepare(),
// leaves nothing selected.
void SubcategoryManagerDialog::fillList(int selectedRow)
{
    m_entryList->clear();
    for (const SubcategoryRecord &entry : m_list.entries()) {
        auto *item = new QListWidgetItem(ScreenText::cut(entry.Name), m_entryList);
        item->setData(CodeRole, int(entry.Code.unicode()));
    }
    if (selectedRow >= 0 && selectedRow < m_entryList->count())
        m_entryList->setCurrentRow(selectedRow);
    else
        m_entryList->setCurrentRow(-1);
}

void SubcategoryManagerDialog::showCount()
{
    m_countLabel->setText(QString::number(m_list.size()) + u" subcategories--"_s);
}

// Returns -1 when nothing is selected. Callers pass that on to the checks of m_list before they
// use the row as an index.
int SubcategoryManagerDialog::selectedRow() const
{
    const QList<QListWidgetItem *> selected = m_entryList->selectedItems();
    return selected.isEmpty() ? -1 : m_entryList->row(selected.first());
}

void SubcategoryManagerDialog::startEntry(const QString &prompt, const QString &text)
{
    m_promptLabel->setText(prompt);
    // Enabling comes before setFocus(), because a disabled widget does not accept the focus.
    m_nameBox->setEnabled(true);
    m_nameBox->setText(text);
    m_nameBox->setFocus();
    m_nameBox->selectAll();
}

void SubcategoryManagerDialog::endEntry()
{
    m_nameBox->clear();
    m_nameBox->setEnabled(false);
    m_promptLabel->clear();
}

// The box stays enabled with the refused text selected and m_mode is unchanged, so the user can
// correct the name and press Enter again.
void SubcategoryManagerDialog::refusedEntry(const EditorMessage &message)
{
    m_dialogs.notice(message.text, message.title, message.icon);
    m_nameBox->setFocus();
    m_nameBox->selectAll();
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
    const int row = selectedRow();
    if (std::optional<EditorMessage> problem = m_list.renameProblem(row)) {
        m_dialogs.notice(problem->text, problem->title, problem->icon);
        return;
    }
    const QString name = m_list.entries().at(row).Name;
    startEntry(u"Rename '"_s + name + u"'--"_s, name);
}

void SubcategoryManagerDialog::nameEntered()
{
    const QString name = m_nameBox->text();
    if (m_mode == EntryMode::Rename) {
        // The row is read again at Enter. Clicking another row takes the focus from the box and
        // ends the entry, so this is still the subcategory the prompt quotes.
        const int row = selectedRow();
        const SubcategoryList::EntryChange change = m_list.rename(row, name);
        if (change.refusal) {
            refusedEntry(*change.refusal);
            return;
        }
        // With neither a refusal nor a change, the row stays as it is and the entry just ends.
        if (change.changed)
            m_entryList->item(row)->setText(ScreenText::cut(m_list.entries().at(row).Name));
        endEntry();
        return;
    }
    const SubcategoryList::EntryChange change = m_list.add(name);
    if (change.refusal) {
        refusedEntry(*change.refusal);
        return;
    }
    if (change.changed) {
        // The new entry is the last of m_list and its item is appended too, which keeps rows and
        // entries in step.
        const SubcategoryRecord &added = m_list.entries().last();
        auto *item = new QListWidgetItem(ScreenText::cut(added.Name), m_entryList);
        item->setData(CodeRole, int(added.Code.unicode()));
        showCount();
    }
    endEntry();
}

void SubcategoryManagerDialog::deleteEntry()
{
    const int row = selectedRow();
    if (std::optional<EditorMessage> problem = m_list.deleteProblem(row)) {
        m_dialogs.notice(problem->text, problem->title, problem->icon);
        return;
    }
    const SubcategoryRecord entry = m_list.entries().at(row);
    const EditorMessage question = EditorMessages::confirmDeleteSubcategory(entry.Name);
    if (m_dialogs.message(question.text, question.title, question.icon, MessageButtons::OkCancel)
        != MessageAnswer::Ok)
        return;
    int removed = 0;
    {
        // The block ends the busy cursor before the report is shown and waits for the user.
        BusyCursor busy;
        removed = RemoveSubcategoryReferences(m_database, entry.Code);
        // Comparing the lists at closing can miss this change: a subcategory added and then
        // deleted in one session leaves the list equal to the table, yet the facts may have been
        // altered.
        m_referencesRemoved = true;
        m_list.removeAt(row);
        // takeItem() hands over ownership of the item, so it must be deleted here.
        delete m_entryList->takeItem(row);
        // Removing a row can select its neighbour; clearing that makes the user choose again
        // before another deletion.
        m_entryList->setCurrentRow(-1);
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
    if (std::optional<EditorMessage> problem = m_list.moveProblem(row)) {
        m_dialogs.notice(problem->text, problem->title, problem->icon);
        return;
    }
    const bool moved = up ? m_list.moveUp(row) : m_list.moveDown(row);
    // The rebuild loses the selection, so it is set on the entry's new row: row 2 moved up is
    // selected at row 1. Repeated clicks thus keep moving the same entry.
    if (moved)
        fillList(up ? row - 1 : row + 1);
}

void SubcategoryManagerDialog::closeManager()
{
    // A name typed but not confirmed with Enter is dropped.
    endEntry();
    // This must run before writeTo(), which would remove the difference being tested. Moving an
    // entry up and back down leaves the lists equal and the saved state untouched.
    if (m_referencesRemoved || m_list.entries() != m_database.SubcategoryTable)
        m_events.setSaved(false);
    m_list.writeTo(m_database);
    // done() closes the dialog without going through reject(), which is empty here.
    done(QDialog::Accepted);
}

void SubcategoryManagerDialog::reject()
{
}

bool SubcategoryManagerDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_nameBox) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                nameEntered();
                // Consuming the key keeps it from reaching QDialog, where Enter can press a
                // button.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving the box for another control abandons the entry; a message box or a menu
            // coming up in front does not.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // endEntry() disables the box, which itself moves the focus away; the isEnabled() test
            // stops that second event from ending the entry again.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && m_nameBox->isEnabled())
                endEntry();
        }
    }
    return QDialog::eventFilter(watched, event);
}
