/*
 * Runs the modal database editor: it joins the controls of EditorSurface, the editing rules of
 * EditorSession and the commands of EditorMenus. Typed text is checked here first and is either
 * put back with a message or marked as a change; leaving a box, scrolling, resizing, saving and
 * closing then have the session store what the boxes hold. The flags in the session's state decide
 * which events count, so code that moves scroll bars or shows a term again switches them off for
 * that time. The session must be opened through OpenEditor() before the dialog runs, and closing
 * goes through CloseEditWindow(), which may ask questions and can be cancelled.
 */
#include "ui/editor/editorwindow.h"

#include "core/editor/editorguards.h"
#include "core/editor/editormessages.h"
#include "core/editor/factbuffer.h"
#include "ui/editor/editormenus.h"
#include "ui/editor/editorsurface.h"
#include "ui/editor/factrows.h"
#include "ui/editor/facttextbox.h"
#include "ui/editor/subcategorymanagerdialog.h"

#include "core/database/databasemessages.h"
#include "core/database/dtbrules.h"
#include "core/database/termdatabase.h"
#include "ui/files/filecommands.h"
#include "ui/platform/busycursor.h"
#include "core/platform/dialogs.h"
#include "ui/platform/formcontrols.h"
#include "core/platform/helpengine.h"
#include "ui/platform/screenfit.h"
#include "core/platform/screentext.h"
#include "ui/platform/windowplacement.h"
#include "core/database/databaseevents.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The design layout, in pixels of the window's client area below its menu bar.
constexpr int DesignWidth = 600;
// Leaves out the menu bar, whose height is added when the window is sized.
constexpr int DesignHeight = 683;

const QColor LightGray(224, 224, 224);

bool isEnterKey(const QKeyEvent *key)
{
    // Return is the main key, Enter the one on the number pad.
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// The rules for entering and leaving a box follow the user moving the focus inside the editor;
// a menu opening or another window coming up in front moves nothing.
// (The dialog's own focus event for the box that will have the focus once the window is shown
// is none of these: the box does not have the focus yet.)
bool movesFocusInsideTheWindow(Qt::FocusReason reason)
{
    // Tab, a click and a plain setFocus() from code all pass this test and count as moves.
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason
           && reason != Qt::MenuBarFocusReason;
}

}

EditorWindow::EditorWindow(TermDatabase &database, Session &session, Dialogs &dialogs, FactBuffer &factBuffer,
                           DatabaseEvents &events, FileCommands &fileCommands, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_database(database)
    , m_dialogs(dialogs)
    , m_buffer(factBuffer)
    , m_events(events)
    , m_fileCommands(fileCommands)
{
    setObjectName(u"frm_edit2"_s);
    setWindowTitle(u"Database Editor..."_s);
    setFont(FormControls::formFont(false));
    setSizeGripEnabled(true);

    // The order matters from here on. The session needs the surface as its screen, the surface
    // needs the session's state before it is laid out, and connectControls() needs the session's
    // and the menus' objects to exist.
    createControls();
    m_editing = std::make_unique<EditorSession>(database, events, session, factBuffer, *m_surface);
    m_surface->useState(m_editing->state());
    createMenus();
    connectControls();
    connect(m_editing.get(), &EditorSession::termRenamed, this, &EditorWindow::termRenamed);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout keeps the menu bar above its contents, so the surface begins below it and its
    // coordinates start at 0.
    layout->setMenuBar(m_menus->menuBar());
    layout->addWidget(m_surface, 1);

    m_subcategoryManager = new SubcategoryManagerDialog(m_database, m_events, m_dialogs, this);
    setBackgroundColour(LightGray);
    // Lays the surface out once before any resize event arrives, so the number of visible fact
    // rows is set from the start.
    m_surface->placeControls(DesignWidth, DesignHeight);
    // With the menu bar's height added, the surface itself gets the full design height of 683.
    resize(DesignWidth, DesignHeight + m_menus->menuBar()->sizeHint().height());
    // On a small screen it opens lower, with fewer fact rows: the fact scroll bar reaches the rest.
    ScreenFit::fitOnFirstShow(this);
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::createMenus()
{
    m_menus = new EditorMenus(*this);
    // Hides the buffer items that have no entry yet; they were created visible and without
    // captions.
    rebuildBufferItems();
}

void EditorWindow::connectControls()
{
    // activated comes from a choice by the user, not from the session selecting a row, so the
    // session's own changes do not come back here.
    connect(m_termBox, &QComboBox::activated, this, [this](int row) { m_editing->termListChosen(row); });
    // Two signals work together for the name. textChanged, sent for typing and for code alike,
    // remembers the last text that passes the check; textEdited, sent for the user's edits alone,
    // lets guardLineText() go back to it. The class box below works the same way.
    connect(m_termBox->lineEdit(), &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!lineTextProblem(m_termBox, text))
            m_acceptedTermText = text;
    });
    connect(m_termBox->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString &text) { guardLineText(m_termBox, m_acceptedTermText, text); });
    // A class picked from the list is complete, so it is stored at once and does not wait for the
    // focus to leave.
    connect(m_classBox, &QComboBox::activated, this, [this] {
        m_editing->markChanged();
        StoreEditorTerm();
    });
    connect(m_classBox->lineEdit(), &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!lineTextProblem(m_classBox, text))
            m_acceptedClassText = text;
    });
    connect(m_classBox->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString &text) { guardLineText(m_classBox, m_acceptedClassText, text); });
    connect(m_surface, &EditorSurface::termScrolled, this, [this](int value) { m_editing->termScrollMoved(value); });
    connect(m_surface, &EditorSurface::factBufferChanged, this, &EditorWindow::rebuildBufferItems);
    // Fires for changes made by code as well; factScrollMoved() sorts those out.
    connect(m_factScroll, &QScrollBar::valueChanged, this, &EditorWindow::factScrollMoved);

    for (QObject *box : {static_cast<QObject *>(m_termBox), static_cast<QObject *>(m_classBox)})
        box->installEventFilter(this);
    for (int k = 0; k < FactRowCount; ++k) {
        FactTextBox *box = m_factRows->box(k);
        box->installEventFilter(this);
        // Mouse events go to the viewport of a text box while keys and focus go to the box itself,
        // so the filter has to watch both.
        box->viewport()->installEventFilter(this);
        // The box hands its text to these callbacks because the check also depends on the class
        // box, which a single row does not know.
        box->setEditCheck([this](const QString &text) { return factEditProblem(text); },
                          [this](const EditorMessage &message) { tell(message); });
    }
    connect(m_factRows, &FactRows::edited, this, [this] { m_editing->markChanged(); });
    connect(m_factRows, &FactRows::entered, this, &EditorWindow::factBoxEntered);

    connect(m_menus, &EditorMenus::saveChosen, this, &EditorWindow::Save);
    connect(m_menus, &EditorMenus::saveAsChosen, this, &EditorWindow::SaveAs);
    connect(m_menus, &EditorMenus::closeChosen, this, &EditorWindow::CloseEditWindow);
    connect(m_menus, &EditorMenus::newTermChosen, this, &EditorWindow::CreateNewTerm);
    connect(m_menus, &EditorMenus::copyTermChosen, this, &EditorWindow::CopyToNewTerm);
    connect(m_menus, &EditorMenus::deleteTermChosen, this, &EditorWindow::DeleteTerm);
    connect(m_menus, &EditorMenus::cutFactChosen, this, [this] { m_editing->CutFact(); });
    connect(m_menus, &EditorMenus::copyFactChosen, this, [this] { m_editing->CopyFact(); });
    connect(m_menus, &EditorMenus::pasteFactChosen, this, [this](int entry) { m_editing->PasteFact(entry); });
    connect(m_menus, &EditorMenus::deleteFactChosen, this, [this] { m_editing->DeleteFact(); });
    connect(m_menus, &EditorMenus::insertFactChosen, this, [this] { m_editing->InsertNewFact(); });
    connect(m_menus, &EditorMenus::subcategoriesChosen, this, &EditorWindow::ShowSubcategoryManager);
    connect(m_menus, &EditorMenus::descriptionChosen, this, &EditorWindow::EnterFileDescription);
    connect(m_menus, &EditorMenus::factFontChosen, this, &EditorWindow::setFactFontSize);
    connect(m_menus, &EditorMenus::clearBufferChosen, this, [this] { m_editing->ClearBuffer(); });
    connect(m_menus, &EditorMenus::helpChosen, this, [this] {
        // Without a help engine the Help item does nothing.
        if (m_helpEngine)
            m_helpEngine->showContext(HelpContext);
    });
}

void EditorWindow::setHelpEngine(HelpEngine *helpEngine)
{
    m_helpEngine = helpEngine;
    // The subcategory manager is created in the constructor, before an engine is known, so it is
    // handed on here.
    m_subcategoryManager->setHelpEngine(helpEngine);
}

void EditorWindow::setBackgroundColour(const QColor &colour)
{
    // The surface covers the dialog below the menu bar, so it needs the colour as well.
    for (QWidget *widget : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_surface)}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
}

void EditorWindow::createControls()
{
    m_surface = new EditorSurface(m_database, m_dialogs, *this);
    // Lets eventFilter() see the surface's resize events, which start LayoutEditorWindow().
    m_surface->installEventFilter(this);
    // These pointers are shortcuts to controls that stay with the surface.
    m_termBox = m_surface->termBox();
    m_classBox = m_surface->classBox();
    m_factScroll = m_surface->factScroll();
    m_factRows = &m_surface->factRows();
}

int EditorWindow::focusedFactRow() const
{
    return m_factRows->rowOfBox(focusWidget());
}

// ---- Opening and showing terms

void EditorWindow::EditDatabase()
{
    {
        // The block ends before the dialog runs, so the busy cursor covers the opening and not the
        // whole editing session.
        BusyCursor busy;
        OpenEditor();
    }
    m_dialogs.runModal(*this);
}

void EditorWindow::definitionDoubleClicked()
{
    // Where the session gives a reason not to open, the user sees it and the editor stays closed.
    if (std::optional<EditorMessage> problem = m_editing->openProblem())
        tell(*problem);
    else
        EditDatabase();
}

void EditorWindow::EditNewDatabase()
{
    // This title survives OpenEditor() while the database has no terms; with terms it is replaced
    // by the file name.
    setWindowTitle(u"Editor--Create New Database..."_s);
    {
        BusyCursor busy;
        OpenEditor();
    }
    m_dialogs.runModal(*this);
}

void EditorWindow::OpenEditor()
{
    // The buffer and the subcategories live outside this window and may have changed since it was
    // last open.
    rebuildBufferItems();
    if (m_database.TermCount > 0)
        setWindowTitle(u"Editor -- "_s + ScreenText::cut(m_database.DatabaseFileName));
    m_editing->OpenEditor();
}

void EditorWindow::factScrollMoved(int value)
{
    // The flag is off while code sets the bar up, and the boxes must then be neither stored nor
    // refilled.
    if (!m_editing->state().ScrollEventsLive)
        return;
    // The boxes still hold the facts of the old position. They are stored before ShowFacts() fills
    // them anew, or edits in the visible rows would be lost.
    m_editing->StoreFactBoxes();
    m_editing->ShowFacts(value);
}

void EditorWindow::StoreEditorTerm()
{
    m_editing->StoreEditorTerm();
}

// ---- Keys, mouse and focus

bool EditorWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_surface) {
        if (event->type() == QEvent::Resize)
            LayoutEditorWindow();
        return QDialog::eventFilter(watched, event);
    }
    const int row = factRowOf(watched);
    // The viewport of a fact box also gives a row number, so the box itself is asked for here.
    // Keys are handled for boxes and mouse events for viewports.
    const bool isBox = watched == m_termBox || watched == m_classBox || (row >= 0 && watched == m_factRows->box(row));
    switch (event->type()) {
    // Qt sends this event before the key press. Returning true without accepting it keeps the box
    // from claiming the key for its own editing.
    case QEvent::ShortcutOverride:
        // Left unaccepted, the key goes to the menu item that has it as its shortcut.
        if (isBox && menuKeyWins(watched, static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::KeyPress: {
        if (!isBox)
            break;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Returning true also keeps Enter from reaching the dialog, where it could press a default
        // button.
        if (watched == m_termBox && isEnterKey(key)) {
            m_editing->termBoxEnter();
            return true;
        }
        if (watched == m_classBox && isEnterKey(key)) {
            m_editing->classBoxEnter();
            return true;
        }
        if (row < 0)
            break;
        if (isEnterKey(key)) {
            m_editing->factBoxEnter(row);
            return true;
        }
        // The character is compared, not the key, so it works on any keyboard layout. A read-only
        // box would not take the character anyway, so no message is shown there.
        if (key->text() == u"\\"_s && !m_factRows->box(row)->isReadOnly()) {
            tell(EditorMessages::backslashRefused());
            return true;
        }
        // On layouts where the slash needs Shift or shares its key, the key may be reported as a
        // question mark, so both are taken. With Ctrl or Alt they open the fact menu at the box's
        // lower left corner.
        const bool menuKey = key->key() == Qt::Key_Slash || key->key() == Qt::Key_Question;
        if (menuKey && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            showFactMenu(m_factRows->box(row)->mapToGlobal(m_factRows->box(row)->rect().bottomLeft()));
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        // Entering the term or class box already counts as a change, provided that editing is
        // active and the box really has the focus.
        if ((watched == m_termBox || watched == m_classBox) && m_editing->state().EditorActive
            && static_cast<QWidget *>(watched)->hasFocus()
            && movesFocusInsideTheWindow(static_cast<QFocusEvent *>(event)->reason()))
            m_editing->markChanged();
        break;
    case QEvent::FocusOut:
        // Leaving stores what was typed. It is skipped while the window is hidden, and when the
        // session itself moves the focus off a refused class, which would otherwise be refused a
        // second time.
        if ((watched == m_termBox || watched == m_classBox) && m_editing->state().EditorActive && isVisible()
            && !m_surface->leavingRefusedClassBox()
            && movesFocusInsideTheWindow(static_cast<QFocusEvent *>(event)->reason())) {
            if (watched == m_termBox)
                m_editing->termBoxLeft();
            else
                StoreEditorTerm();
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (row >= 0 && watched == m_factRows->box(row)->viewport()) {
            // The event ends here, so the double click does not also select a word in the box.
            showFactMenu(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Shift with the left button opens the same menu, but the release still goes on to the
        // box, which has seen the press and has to finish it.
        if (row >= 0 && watched == m_factRows->box(row)->viewport() && mouse->button() == Qt::LeftButton
            && (mouse->modifiers() & Qt::ShiftModifier))
            showFactMenu(mouse->globalPosition().toPoint());
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Decides whether a key belongs to the menu or to the box. Ctrl+X in the term box gives false and
// cuts text there; in a fact box it gives true and the menu item cuts the fact.
bool EditorWindow::menuKeyWins(QObject *watched, const QKeyEvent *key) const
{
    // The term and class boxes keep the clipboard keys for their text; in a fact box they act
    // on whole facts and the fact buffer.
    if (factRowOf(watched) < 0
        && (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy)
            || key->matches(QKeySequence::Paste)))
        return false;
    return m_menus->hasShortcut(key->keyCombination());
}

int EditorWindow::factRowOf(const QObject *watched) const
{
    return m_factRows->rowOf(watched);
}

// No value means the text may stand. Remembering accepted text and refusing typed text both ask
// here, so the two agree on what is valid.
std::optional<EditorMessage> EditorWindow::lineTextProblem(const QComboBox *box, const QString &text) const
{
    // A box may be emptied while typing; an empty name or class is refused where it is entered.
    if (DtbRules::readsAsBlank(text))
        return std::nullopt;
    if (box == m_termBox)
        return EditorGuards::termNameProblem(text);
    return EditorGuards::classProblem(text, false);
}

// By the time this runs the box already holds the new text, so refusing it means putting back the
// last accepted one.
void EditorWindow::guardLineText(QComboBox *box, QString &accepted, const QString &text)
{
    std::optional<EditorMessage> problem = lineTextProblem(box, text);
    if (!problem) {
        m_editing->markChanged();
        return;
    }
    // Moves the cursor back by the length the edit added. If "abcd" became "ab?cd" with the cursor
    // at 3, the result is 3 - (5 - 4) = 2, where it stood before. The limits keep it inside the
    // accepted text.
    const int cursor = std::max(0, box->lineEdit()->cursorPosition() - int(text.size() - accepted.size()));
    // setText() does not emit textEdited, so this function is not entered again. The old text is
    // back before the message comes up.
    box->lineEdit()->setText(accepted);
    box->lineEdit()->setCursorPosition(std::min(cursor, int(accepted.size())));
    tell(*problem);
}

// A blank text passes the class test, so a fact can still be emptied while the class is missing.
std::optional<EditorMessage> EditorWindow::factEditProblem(const QString &text) const
{
    // A term with facts needs a class: its empty class line would read back as the blank line
    // that ends the term.
    if (!DtbRules::readsAsBlank(text) && DtbRules::readsAsBlank(m_classBox->currentText()))
        return EditorMessages::classMissing();
    return EditorGuards::factTextProblem(text);
}

void EditorWindow::factBoxEntered(int row, Qt::FocusReason reason)
{
    // The row can report an entry while the window is being shown or a menu closes; neither is the
    // user moving into the box.
    if (!m_editing->state().EditorActive || !m_factRows->box(row)->hasFocus() || !movesFocusInsideTheWindow(reason))
        return;
    m_editing->markChanged();
    // With the whole fact selected, typing replaces it.
    m_factRows->box(row)->selectAll();
}

// ---- Fact operations and the fact buffer

void EditorWindow::showFactMenu(const QPoint &globalPosition)
{
    m_menus->popUpFactMenu(globalPosition);
}

void EditorWindow::rebuildBufferItems()
{
    m_menus->showBuffer(m_buffer, m_database.SubcategoryTable);
}

// ---- Subcategories, layout and font

void EditorWindow::ShowSubcategoryManager()
{
    // Edits still in the boxes go into the table first, because the term is shown again from the
    // table once the manager closes.
    StoreEditorTerm();
    m_subcategoryManager->prepare();
    m_dialogs.runModal(*m_subcategoryManager);
    // The lists are filled before the term is shown again, so its rows choose from the
    // subcategories as they now stand.
    m_surface->showSubcategoryLists();
    m_editing->showTermAgainFromTable();
    // The buffer items name the subcategories of their codes as they now stand.
    rebuildBufferItems();
}

void EditorWindow::setFactFontSize(int points)
{
    m_factRows->setFontSize(points);
    // The click has toggled just one of the two menu items; this sets both marks to match the
    // size.
    m_menus->showFactFontSize(points);
}

void EditorWindow::LayoutEditorWindow()
{
    // Has to come before the new layout: the boxes are still matched to facts by the old number of
    // rows.
    StoreEditorTerm();
    if (isMinimized())
        return;
    // The minimum is an outer size; the frame the desktop draws is known once shown. On a
    // screen smaller than that (a small one at a large scale) it is the screen's, so the whole
    // frame, title bar and all, can be on it.
    const QSize frame = frameGeometry().size() - size();
    QSize outer(MinimumOuterWidth, MinimumOuterHeight);
    if (const QScreen *shownOn = screen())
        outer = outer.boundedTo(shownOn->availableGeometry().size());
    // Turns the outer minimum into a client size. With an outer width of 500 and a frame 16 wider
    // than the client area, the minimum width is 484.
    const QSize minimum(std::max(0, outer.width() - frame.width()), std::max(0, outer.height() - frame.height()));
    if (minimumSize() != minimum)
        setMinimumSize(minimum);
    // Growing the window can bring another resize event and run this function again; by then the
    // size meets the minimum, so it does not go on.
    if (width() < minimum.width() || height() < minimum.height())
        resize(std::max(width(), minimum.width()), std::max(height(), minimum.height()));

    // Sets VisibleFactRows anew; the scroll bar and the facts below depend on it.
    m_surface->placeControls(m_surface->width(), m_surface->height());

    const int t = m_editing->state().EditorTermIndex;
    // Terms count from 1, so index 0 or one past the table stands for no term and gives no facts.
    const int facts = t >= 1 && t < int(m_database.TermTable.size()) ? m_database.TermTable[t].factCount() : 0;
    {
        // A smaller maximum can move the bar, which must not store or show facts halfway through.
        // With 30 facts and 12 rows the maximum becomes 18.
        const QScopedValueRollback quiet(m_editing->state().ScrollEventsLive, false);
        m_factScroll->setEnabled(facts > m_editing->state().VisibleFactRows);
        if (m_factScroll->isEnabled())
            m_factScroll->setMaximum(facts - m_editing->state().VisibleFactRows);
    }
    // The term was stored on entry, and the rows may have changed since then, so it is shown again
    // with storing on a switch turned off.
    const QScopedValueRollback noStore(m_editing->state().StoreOnSwitch, false);
    m_editing->ShowEditorTerm();
}

void EditorWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Later openings keep the place the user gave the window.
    if (m_centred)
        return;
    m_centred = true;
    WindowPlacement::centreOnScreen(*this);
}

void EditorWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Minimising stores the term and changes nothing else.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        StoreEditorTerm();
}

// Escape in a QDialog calls reject(). Left empty, it cannot close the editor past the save
// question.
void EditorWindow::reject()
{
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    // The close box is "&Close Edit Window", questions and all: the editor hides itself when
    // they let it, and stays when the save question is cancelled.
    event->ignore();
    // The event is ignored in every case, so hiding is left to CloseEditWindow(). When editing is
    // not active the request has no effect.
    if (isVisible() && m_editing->state().EditorActive)
        CloseEditWindow();
}

// ---- Term commands and closing

void EditorWindow::CreateNewTerm()
{
    m_editing->CreateNewTerm();
}

void EditorWindow::CopyToNewTerm()
{
    m_editing->CopyToNewTerm();
}

void EditorWindow::DeleteTerm()
{
    // The session decides whether to ask, given the menu's check mark. Any answer but Ok leaves
    // the term alone.
    if (m_editing->deleteAsks(m_menus->confirmsDelete())) {
        const EditorMessage question = EditorMessages::confirmDeleteTerm();
        if (m_dialogs.message(question.text, question.title, question.icon, MessageButtons::OkCancel)
            != MessageAnswer::Ok)
            return;
    }
    // Starts after the question, so the busy cursor does not stand over the message box.
    BusyCursor busy;
    m_editing->DeleteTerm();
}

void EditorWindow::askForDescription()
{
    const std::optional<QString> answer =
        m_dialogs.input(EditorMessages::descriptionPrompt(m_database.DatabaseDescription), EditorMessages::DescriptionTitle);
    // No answer means the prompt was cancelled and the description stays. Any other answer, even
    // an empty one, is judged by the session.
    if (!answer)
        return;
    if (std::optional<EditorMessage> refused = m_editing->enterDescription(*answer))
        tell(*refused);
}

void EditorWindow::EnterFileDescription()
{
    askForDescription();
}

void EditorWindow::Save()
{
    // The save writes the database, not the boxes, so pending edits have to be stored first.
    StoreEditorTerm();
    // The save command is handed over as a function, which leaves it to the session when to run
    // it.
    m_editing->writeDatabase([this] { m_fileCommands.SaveDatabase(); });
    setWindowTitle(u"Editor -- "_s + ScreenText::cut(m_database.DatabaseFileName));
}

void EditorWindow::SaveAs()
{
    StoreEditorTerm();
    m_editing->writeDatabase([this] { m_fileCommands.SaveDatabaseAs(); });
    // The file name may have changed with the save, so the title is built from it afterwards.
    setWindowTitle(u"Editor -- "_s + ScreenText::cut(m_database.DatabaseFileName));
}

void EditorWindow::CloseEditWindow()
{
    {
        BusyCursor busy;
        // Runs before the questions, so the missing description and the save prompt are judged
        // with the last edits included.
        m_editing->storeBeforeClosing();
    }
    // Just a reminder: closing goes on after No, and also when the prompt for the description is
    // cancelled or its text refused.
    if (m_editing->descriptionMissing()) {
        const EditorMessage question = EditorMessages::descriptionMissing();
        if (m_dialogs.message(question.text, question.title, question.icon, MessageButtons::YesNo)
            == MessageAnswer::Yes)
            askForDescription();
    }
    // Cancel is the one answer that keeps the editor open. What was stored above stays in the
    // database.
    if (m_fileCommands.SavePrompt(EditorMessages::CloseEditorTitle) == MessageAnswer::Cancel) {
        m_editing->leaveNewTermState();
        return;
    }

    // Editing ends before done() hides the window, and the rest of the program hears of it last,
    // when the editor is already out of the way.
    m_editing->endEditing();
    done(QDialog::Accepted);
    BusyCursor busy;
    // A database left without terms is announced as closed, not as edited.
    if (m_database.TermCount > 0)
        m_events.announceTermsEdited();
    else
        m_events.announceClosed();
}

void EditorWindow::tell(const EditorMessage &message)
{
    m_dialogs.notice(message.text, message.title, message.icon);
}

