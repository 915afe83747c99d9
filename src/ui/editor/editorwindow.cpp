#include "ui/editor/editorwindow.h"

#include "core/editor/editorguards.h"
#include "core/editor/editormessages.h"
#include "core/editor/factboxtext.h"
#include "core/editor/factbuffer.h"
#include "core/editor/termlist.h"
#include "ui/editor/facttextbox.h"
#include "ui/editor/subcategorymanagerdialog.h"

#include "core/database/databasemessages.h"
#include "core/database/dtbrules.h"
#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "ui/files/filecommands.h"
#include "ui/platform/accessiblenames.h"
#include "ui/platform/busycursor.h"
#include "core/platform/dialogs.h"
#include "ui/platform/formcontrols.h"
#include "core/platform/helpengine.h"
#include "ui/platform/screenfit.h"
#include "core/platform/screentext.h"
#include "ui/platform/windowplacement.h"
#include "ui/review/reviewwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The design layout, in pixels of the window's client area below its menu bar.
constexpr int DesignWidth = 600;
constexpr int DesignHeight = 683;
constexpr std::array<int, EditorWindow::FactRowCount> FactBoxTops{138, 214, 290, 366, 440, 514, 588};
constexpr std::array<int, EditorWindow::FactRowCount> FactLabelTops{142, 216, 292, 366, 442, 516, 590};
constexpr std::array<int, EditorWindow::FactRowCount> SubcategoryBoxTops{118, 194, 270, 346, 420, 494, 568};
constexpr std::array<int, EditorWindow::FactRowCount> SubcategoryLabelTops{122, 198, 274, 348, 424, 498, 572};
constexpr int FactBoxLeft = 112;
constexpr int FactBoxHeight = 45;
constexpr int SubcategoryBoxWidth = 157;
constexpr int SubcategoryBoxHeight = 21;
constexpr int SubcategoryLabelWidth = 69;
constexpr int TermBoxLeft = 142;
constexpr int FrameTop = 106;
// The right frame line stands this far from the right edge, the bottom one from the bottom.
constexpr int RightMargin = 30;
constexpr int BottomMargin = 20;
constexpr int LineWidth = 2;
constexpr int FactFontLarge = 10;
constexpr int FactFontSmall = 8;

const QColor LightGray(224, 224, 224);
const QString NoneItem = u"[none]"_s;
constexpr int CodeRole = Qt::UserRole;

bool isEnterKey(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// The rules for entering and leaving a box follow the user moving the focus inside the editor;
// a menu opening or another window coming up in front moves nothing.
// (The dialog's own focus event for the box that will have the focus once the window is shown
// is none of these: the box does not have the focus yet.)
bool movesFocusInsideTheWindow(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason
           && reason != Qt::MenuBarFocusReason;
}

QString rowName(const char *control, int row)
{
    return QString::fromLatin1(control) + u'(' + QString::number(row) + u')';
}

}

EditorWindow::EditorWindow(TermDatabase &database, Session &session, Dialogs &dialogs, FactBuffer &factBuffer,
                           ReviewWindow &window, FileCommands &fileCommands, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowMinMaxButtonsHint)
    , m_database(database)
    , m_session(session)
    , m_dialogs(dialogs)
    , m_buffer(factBuffer)
    , m_window(window)
    , m_fileCommands(fileCommands)
{
    setObjectName(u"frm_edit2"_s);
    setWindowTitle(u"Database Editor..."_s);
    setFont(FormControls::formFont(false));
    setSizeGripEnabled(true);

    createControls();
    createMenus();
    connectControls();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(m_surface, 1);

    m_subcategoryManager = new SubcategoryManagerDialog(m_database, m_dialogs, this);
    setBackgroundColour(m_window.backgroundColour().isValid() ? m_window.backgroundColour() : LightGray);
    placeControls(DesignWidth, DesignHeight);
    resize(DesignWidth, DesignHeight + menuBar->sizeHint().height());
    connect(&m_window, &ReviewWindow::backgroundColourChanged, this, &EditorWindow::setBackgroundColour);
    // On a small screen it opens lower, with fewer fact rows: the fact scroll bar reaches the rest.
    ScreenFit::fitOnFirstShow(this);
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::createControls()
{
    m_surface = new QWidget(this);
    m_surface->setObjectName(u"surface"_s);
    m_surface->installEventFilter(this);

    const auto makeLine = [this](const char *name) {
        auto *line = new QFrame(m_surface);
        line->setObjectName(QString::fromLatin1(name));
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, Qt::black);
        line->setPalette(palette);
        return line;
    };

    HScroll1 = new QScrollBar(Qt::Horizontal, m_surface);
    HScroll1->setObjectName(u"HScroll1"_s);
    HScroll1->setAccessibleName(u"Terms"_s);
    HScroll1->setRange(0, 0);
    Label1 = FormControls::label(m_surface, "Label1", u"Term:"_s);
    Label1->setFont(FormControls::formFont(true));
    const auto makeNameBox = [this](const char *name, bool bold) {
        auto *box = new QComboBox(m_surface);
        box->setObjectName(QLatin1StringView(name));
        box->setEditable(true);
        // The list keeps its own alphabetical order; Enter and typing neither add nor complete.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        box->setFont(FormControls::formFont(bold, 10));
        box->setMaxVisibleItems(20);
        return box;
    };
    Combo1 = makeNameBox("Combo1", true);
    AccessibleNames::labelField(Label1, Combo1);
    Label2 = FormControls::label(m_surface, "Label2", u"Class:"_s);
    Combo2 = makeNameBox("Combo2", false);
    AccessibleNames::labelField(Label2, Combo2);

    VScroll1 = new QScrollBar(Qt::Vertical, m_surface);
    VScroll1->setObjectName(u"VScroll1"_s);
    VScroll1->setAccessibleName(u"Facts"_s);
    VScroll1->setRange(0, 0);
    VScroll1->setEnabled(false);
    // Clicking a scroll bar or turning the wheel over it takes the focus, so the box that had
    // it stores what it holds before the bar moves.
    HScroll1->setFocusPolicy(Qt::WheelFocus);
    VScroll1->setFocusPolicy(Qt::WheelFocus);

    for (int k = 0; k < FactRowCount; ++k) {
        Label4[k] = FormControls::label(m_surface, rowName("Label4", k), u"Subcategory:"_s);
        Combo4[k] = new QComboBox(m_surface);
        Combo4[k]->setObjectName(rowName("Combo4", k));
        Combo4[k]->setFont(FormControls::formFont(true, 8));
        Combo4[k]->addItem(NoneItem);
        Combo4[k]->setEnabled(false);
        Label4[k]->setEnabled(false);
        Label3[k] = FormControls::label(m_surface, rowName("Label3", k), u"Fact %1:"_s.arg(k + 1));
        Label3[k]->setFont(FormControls::formFont(false, FactFontLarge));
        Text1[k] = new FactTextBox(m_surface);
        Text1[k]->setObjectName(rowName("Text1", k));
        Text1[k]->setFont(FormControls::formFont(false, FactFontLarge));
        AccessibleNames::labelField(Label3[k], Text1[k]);
        // Seven labels say "Subcategory:"; the name tells their boxes apart.
        Label4[k]->setBuddy(Combo4[k]);
        Combo4[k]->setAccessibleName(u"Subcategory of fact %1"_s.arg(k + 1));
    }
    Line1 = makeLine("Line1");
    Line2 = makeLine("Line2");
    Line3 = makeLine("Line3");

    // Tab order: the scroll bar, term, class, then each row's fact box and subcategory box.
    QWidget::setTabOrder(Combo1, Combo2);
    QWidget *previous = Combo2;
    for (int k = 0; k < FactRowCount; ++k) {
        QWidget::setTabOrder(previous, Text1[k]);
        QWidget::setTabOrder(Text1[k], Combo4[k]);
        previous = Combo4[k];
    }
}

void EditorWindow::createMenus()
{
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(u"menuBar"_s);
    const auto addItem = [this](QMenu *menu, const char *name, const QString &text,
                                const QKeySequence &shortcut = {}) {
        QAction *item = menu->addAction(text);
        item->setObjectName(QString::fromLatin1(name));
        if (!shortcut.isEmpty()) {
            item->setShortcut(shortcut);
            m_shortcutItems.append(item);
        }
        return item;
    };
    const auto addMenu = [this](const char *name, const QString &text) {
        QMenu *menu = menuBar->addMenu(text);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };

    mnu_File = addMenu("mnu_File", u"&File"_s);
    mnu_Save = addItem(mnu_File, "mnu_Save", u"&Save"_s, QKeySequence(Qt::CTRL | Qt::Key_S));
    mnu_SaveAs = addItem(mnu_File, "mnu_SaveAs", u"Save &As..."_s);
    mnu_Close = addItem(mnu_File, "mnu_Close", u"&Close Edit Window"_s, QKeySequence(Qt::CTRL | Qt::Key_Q));

    mnu_Edit = addMenu("mnu_Edit", u"&Edit"_s);
    mnu_NewTerm = addItem(mnu_Edit, "mnu_NewTerm", u"Create &New Term"_s, QKeySequence(Qt::CTRL | Qt::Key_N));
    mnu_CopyTerm = addItem(mnu_Edit, "mnu_CopyTerm", u"&Copy to New Term"_s, QKeySequence(Qt::CTRL | Qt::Key_K));
    mnu_DeleteTerm = addItem(mnu_Edit, "mnu_DeleteTerm", u"&Delete Term"_s, QKeySequence(Qt::CTRL | Qt::Key_D));
    mnu_Edit->addSeparator();
    mnu_CutFact = addItem(mnu_Edit, "mnu_CutFact", u"C&ut Fact"_s, QKeySequence(Qt::CTRL | Qt::Key_X));
    mnu_CopyFact = addItem(mnu_Edit, "mnu_CopyFact", u"C&opy Fact"_s, QKeySequence(Qt::CTRL | Qt::Key_C));
    mnu_PasteFact = addItem(mnu_Edit, "mnu_PasteFact", u"&Paste Fact"_s, QKeySequence(Qt::CTRL | Qt::Key_V));
    mnu_DeleteFact = addItem(mnu_Edit, "mnu_DeleteFact", u"Delete &Fact"_s, QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    mnu_InsertFact = addItem(mnu_Edit, "mnu_InsertFact", u"&Insert New Fact"_s, QKeySequence(Qt::CTRL | Qt::Key_I));
    mnu_Edit->addSeparator();
    mnu_Subcategories = addItem(mnu_Edit, "mnu_Subcategories", u"&Subcategories..."_s, QKeySequence(Qt::CTRL | Qt::Key_U));
    mnu_Description = addItem(mnu_Edit, "mnu_Description", u"&File Description..."_s, QKeySequence(Qt::CTRL | Qt::Key_F));

    mnu_Options = addMenu("mnu_Options", u"&Options"_s);
    mnu_ConfirmDelete = addItem(mnu_Options, "mnu_ConfirmDelete", u"Confirm on &Delete"_s);
    mnu_ConfirmDelete->setCheckable(true);
    mnu_ConfirmDelete->setChecked(true);
    mnu_FactFont = mnu_Options->addMenu(u"&Fact Font Size"_s);
    mnu_FactFont->setObjectName(u"mnu_FactFont"_s);
    mnu_FactFont8 = addItem(mnu_FactFont, "mnu_FactFont8", u"&8 pt"_s);
    mnu_FactFont10 = addItem(mnu_FactFont, "mnu_FactFont10", u"&10 pt"_s);
    for (QAction *item : {mnu_FactFont8, mnu_FactFont10})
        item->setCheckable(true);
    mnu_FactFont10->setChecked(true);
    mnu_ClearBuffer = addItem(mnu_Options, "mnu_ClearBuffer", u"&Clear Buffer"_s);
    mnu_ClearBuffer->setEnabled(false);

    mnu_Help = addMenu("mnu_Help", u"&Help"_s);
    mnu_EditorHelp = addItem(mnu_Help, "mnu_EditorHelp", u"Editor &Help"_s, QKeySequence(Qt::Key_F1));

    mnu_Pop = new QMenu(this);
    mnu_Pop->setObjectName(u"mnu_Pop"_s);
    mnu_PopCopy = addItem(mnu_Pop, "mnu_PopCopy", u"&Copy Fact"_s);
    mnu_PopCut = addItem(mnu_Pop, "mnu_PopCut", u"Cu&t Fact"_s);
    mnu_PopDelete = addItem(mnu_Pop, "mnu_PopDelete", u"&Delete Fact"_s);
    mnu_PopBar = mnu_Pop->addSeparator();
    mnu_PopBar->setObjectName(u"mnu_PopBar"_s);
    for (int n = 0; n < int(mnu_bfact1.size()); ++n) {
        mnu_bfact1[n] = mnu_Pop->addAction(QString());
        mnu_bfact1[n]->setObjectName(rowName("mnu_bfact1", n));
    }
    rebuildBufferItems();
}

void EditorWindow::connectControls()
{
    connect(Combo1, &QComboBox::activated, this, &EditorWindow::termListChosen);
    connect(Combo1->lineEdit(), &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!lineTextProblem(Combo1, text))
            m_acceptedTermText = text;
    });
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString &text) { guardLineText(Combo1, m_acceptedTermText, text); });
    connect(Combo2, &QComboBox::activated, this, [this] {
        markChanged();
        StoreEditorTerm();
    });
    connect(Combo2->lineEdit(), &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!lineTextProblem(Combo2, text))
            m_acceptedClassText = text;
    });
    connect(Combo2->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString &text) { guardLineText(Combo2, m_acceptedClassText, text); });
    connect(HScroll1, &QScrollBar::valueChanged, this, &EditorWindow::termScrollMoved);
    connect(VScroll1, &QScrollBar::valueChanged, this, &EditorWindow::factScrollMoved);

    for (QObject *box : {static_cast<QObject *>(Combo1), static_cast<QObject *>(Combo2)})
        box->installEventFilter(this);
    for (int k = 0; k < FactRowCount; ++k) {
        FactTextBox *box = Text1[k];
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
        box->setEditCheck([this](const QString &text) { return factEditProblem(text); },
                          [this](const EditorMessage &message) { tell(message); });
        connect(box, &FactTextBox::edited, this, &EditorWindow::markChanged);
        connect(box, &FactTextBox::focusEntered, this,
                [this, k](Qt::FocusReason reason) { factBoxEntered(k, reason); });
        connect(Combo4[k], &QComboBox::activated, this, &EditorWindow::markChanged);
    }

    connect(mnu_Save, &QAction::triggered, this, &EditorWindow::Save);
    connect(mnu_SaveAs, &QAction::triggered, this, &EditorWindow::SaveAs);
    connect(mnu_Close, &QAction::triggered, this, &EditorWindow::CloseEditWindow);
    connect(mnu_NewTerm, &QAction::triggered, this, &EditorWindow::CreateNewTerm);
    connect(mnu_CopyTerm, &QAction::triggered, this, &EditorWindow::CopyToNewTerm);
    connect(mnu_DeleteTerm, &QAction::triggered, this, &EditorWindow::DeleteTerm);
    connect(mnu_CutFact, &QAction::triggered, this, &EditorWindow::CutFact);
    connect(mnu_CopyFact, &QAction::triggered, this, &EditorWindow::CopyFact);
    connect(mnu_PasteFact, &QAction::triggered, this, [this] { PasteFact(0); });
    connect(mnu_DeleteFact, &QAction::triggered, this, &EditorWindow::DeleteFact);
    connect(mnu_InsertFact, &QAction::triggered, this, &EditorWindow::InsertNewFact);
    connect(mnu_Subcategories, &QAction::triggered, this, &EditorWindow::ShowSubcategoryManager);
    connect(mnu_Description, &QAction::triggered, this, &EditorWindow::EnterFileDescription);
    connect(mnu_FactFont8, &QAction::triggered, this, [this] { setFactFontSize(FactFontSmall); });
    connect(mnu_FactFont10, &QAction::triggered, this, [this] { setFactFontSize(FactFontLarge); });
    connect(mnu_ClearBuffer, &QAction::triggered, this, &EditorWindow::ClearBuffer);
    connect(mnu_EditorHelp, &QAction::triggered, this, [this] {
        if (m_helpEngine)
            m_helpEngine->showContext(HelpContext);
    });
    connect(mnu_PopCopy, &QAction::triggered, this, &EditorWindow::CopyFact);
    connect(mnu_PopCut, &QAction::triggered, this, &EditorWindow::CutFact);
    connect(mnu_PopDelete, &QAction::triggered, this, &EditorWindow::DeleteFact);
    for (int n = 0; n < int(mnu_bfact1.size()); ++n)
        connect(mnu_bfact1[n], &QAction::triggered, this, [this, n] { PasteFact(n); });
}

void EditorWindow::setHelpEngine(HelpEngine *helpEngine)
{
    m_helpEngine = helpEngine;
    m_subcategoryManager->setHelpEngine(helpEngine);
}

void EditorWindow::setBackgroundColour(const QColor &colour)
{
    for (QWidget *widget : {static_cast<QWidget *>(this), m_surface}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
}

// ---- Opening and showing terms

void EditorWindow::EditDatabase()
{
    {
        BusyCursor busy;
        OpenEditor();
    }
    m_dialogs.runModal(*this);
}

void EditorWindow::definitionDoubleClicked()
{
    if (m_session.QuizMode != QuizMode::Review)
        tell(EditorMessages::quizRunning());
    else
        EditDatabase();
}

void EditorWindow::EditNewDatabase()
{
    setWindowTitle(u"Editor--Create New Database..."_s);
    {
        BusyCursor busy;
        OpenEditor();
    }
    m_dialogs.runModal(*this);
}

void EditorWindow::OpenEditor()
{
    AddToFactBuffer(QString(), QString());
    // The class list holds the classes of the table in order of first appearance, as the class
    // lists are rebuilt whenever a database is loaded and when the editor closes.
    fillClassList();
    if (m_database.TermCount <= 0) {
        prepareEmptyDatabase();
    } else {
        setWindowTitle(u"Editor -- "_s + ScreenText::cut(m_database.DatabaseFileName));
        m_state.FactOffset.reset();
        m_state.FactSlots.clear();
        setTermScrollRange(m_database.TermCount - 1, true);
        RefreshEditorSubcategoryLists();
        rebuildTermList();

        const int current = m_session.CurrentTerm;
        const int shown = current >= 1 && current <= m_database.TermCount
                              ? std::max(0, m_termList.rowOfName(m_database.TermTable[current].Term))
                              : 0;
        selectTermListItem(shown, true);
        m_state.EditorListIndex = shown;
        m_state.EditorTermIndex = termPositionOf(shown);
        m_state.NewTermPending = false;
        HScroll1->setValue(shown);
    }
    m_state.EditorActive = true;
    Combo1->setFocus();
}

void EditorWindow::prepareEmptyDatabase()
{
    m_state.NewTermPending = true;
    m_state.FactSlots.clear();
    m_termList.clear();
    Combo1->clear();
    Combo1->setEditText(QString());
    Combo2->clear();
    Combo2->setEditText(QString());
    m_database.appendTerm(TermRecord());
    m_state.EditorTermIndex = 1;
    m_state.FactOwner = 1;
    m_state.EditorListIndex = 0;
    setTermScrollRange(0, false);
    // Without subcategories (a new database) each subcategory box holds only "[none]" and is
    // off; a database whose last term was deleted keeps its subcategories for the next term.
    RefreshEditorSubcategoryLists();
    clearFactRows();
    setUpFactScrollBar(0);
}

void EditorWindow::fillClassList()
{
    Combo2->clear();
    for (int t = 1; t <= m_database.TermCount; ++t) {
        const QString &className = m_database.TermTable[t].Class;
        if (!className.isEmpty() && Combo2->findText(className, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            Combo2->addItem(className);
    }
}

int EditorWindow::termPositionOf(int listIndex) const
{
    if (!m_termList.holdsRow(listIndex))
        return m_state.EditorTermIndex;
    return m_termList.positionAt(listIndex);
}

int EditorWindow::insertTermListItem(const QString &name, int position)
{
    const int row = m_termList.insert(name, position);
    Combo1->insertItem(row, name);
    return row;
}

void EditorWindow::removeTermListItem(int listIndex)
{
    m_termList.removeRow(listIndex);
    Combo1->removeItem(listIndex);
}

void EditorWindow::rebuildTermList()
{
    m_termList.rebuild(m_database);
    Combo1->clear();
    Combo1->addItems(m_termList.names());
}

void EditorWindow::selectTermListItem(int listIndex, bool force)
{
    if (listIndex < 0 || listIndex >= Combo1->count())
        return;
    // Selecting the item already selected only restores the box text.
    if (!force && Combo1->currentIndex() == listIndex) {
        Combo1->setEditText(Combo1->itemText(listIndex));
        return;
    }
    Combo1->setCurrentIndex(listIndex);
    Combo1->setEditText(Combo1->itemText(listIndex));
    termListChosen(listIndex);
}

void EditorWindow::termListChosen(int listIndex)
{
    if (Combo1->currentText().isEmpty() || listIndex < 0 || listIndex >= Combo1->count())
        return;
    m_state.EditorListIndex = listIndex;
    m_state.EditorTermIndex = termPositionOf(listIndex);
    HScroll1->setValue(listIndex);
    ShowEditorTerm();
}

void EditorWindow::termScrollMoved(int value)
{
    const int count = m_database.TermCount;
    if (m_termScrollFromCode || !m_state.EditorActive || count <= 0)
        return;
    int listIndex = value;
    if (listIndex > count - 1)
        listIndex = 0;
    else if (listIndex < 0)
        listIndex = count - 1;
    m_state.EditorListIndex = listIndex;
    if (listIndex < Combo1->count()) {
        selectTermListItem(listIndex);
        m_state.EditorTermIndex = termPositionOf(listIndex);
    }
}

void EditorWindow::setTermScrollRange(int maximum, bool enabled)
{
    // Setting the range is no step through the terms.
    {
        const QScopedValueRollback fromCode(m_termScrollFromCode, true);
        HScroll1->setRange(0, std::max(0, maximum));
    }
    HScroll1->setEnabled(enabled);
}

void EditorWindow::ShowEditorTerm()
{
    const int t = m_state.EditorTermIndex;
    if (t < 1 || t >= int(m_database.TermTable.size()) || m_database.TermTable[t].Term.isEmpty())
        return;
    const int selected = Combo1->currentIndex();
    const int classOwner = selected >= 0 ? termPositionOf(selected) : t;
    Combo2->setEditText(m_database.TermTable[classOwner].Class);
    LoadTermFacts(t);
    ShowFacts(0);
    m_state.FactOwner = t;
}

void EditorWindow::LoadTermFacts(int position)
{
    if (m_state.StoreOnSwitch)
        StoreEditorTerm();
    if (position < 0 || position >= int(m_database.TermTable.size()))
        return;
    const TermRecord &term = m_database.TermTable[position];
    m_state.FactSlots.load(term);
    setUpFactScrollBar(term.factCount());
}

void EditorWindow::setUpFactScrollBar(int factCount)
{
    const QScopedValueRollback quiet(m_state.ScrollEventsLive, false);
    const int rows = m_state.VisibleFactRows;
    if (factCount <= rows) {
        VScroll1->setValue(0);
        VScroll1->setMaximum(0);
        VScroll1->setEnabled(false);
    } else {
        VScroll1->setEnabled(true);
        VScroll1->setValue(0);
        VScroll1->setMaximum(factCount - rows);
        VScroll1->setPageStep(rows - 1);
    }
}

void EditorWindow::factScrollMoved(int value)
{
    if (!m_state.ScrollEventsLive)
        return;
    StoreFactBoxes();
    ShowFacts(value);
}

void EditorWindow::ShowFacts(int offset)
{
    const bool withSubcategories = m_database.SubcategoryCount() > 0;
    const QList<QChar> codes = subcategoryItemCodes();
    for (int i = 0; i < m_state.VisibleFactRows; ++i) {
        const int slot = offset + i;
        Label3[i]->setText(u"Fact %1:"_s.arg(slot + 1));
        const FactBoxText::FactBoxContent content =
            FactBoxText::factBoxContent(m_state.FactSlots.at(slot), withSubcategories);
        Text1[i]->setFact(content.text);
        if (withSubcategories)
            Combo4[i]->setCurrentIndex(FactBoxText::shownItemFor(content.prefix, codes));
    }
    m_state.FactOffset = offset;
}

void EditorWindow::StoreFactBoxes()
{
    if (!m_state.EditorActive || !m_state.FactOffset)
        return;
    const bool withSubcategories = m_database.SubcategoryCount() > 0;
    const QList<QChar> codes = subcategoryItemCodes();
    for (int i = 0; i < m_state.VisibleFactRows; ++i) {
        const int slot = *m_state.FactOffset + i;
        const int chosenItem = withSubcategories ? Combo4[i]->currentIndex() : 0;
        m_state.FactSlots.set(slot, FactBoxText::storedFact(m_state.FactSlots.at(slot), Text1[i]->text(),
                                                            chosenItem, codes, withSubcategories));
    }
}

void EditorWindow::StoreEditorTerm()
{
    if (!m_state.EditorActive)
        return;
    StoreFactBoxes();
    const int t = m_state.EditorTermIndex;
    if (t >= 1 && t < int(m_database.TermTable.size())) {
        const TermRecord &term = m_database.TermTable[t];
        const TermRecord before = term;
        // A blank name would be written as the blank line that ends a term: the term keeps the
        // name it has (an unnamed new term stays unnamed).
        const QString name = Combo1->currentText();
        if (!EditorGuards::termNameProblem(name))
            m_database.setTermName(t, name);
        const QString className = Combo2->currentText();
        const bool hasFacts = t == m_state.FactOwner ? m_state.FactSlots.hasFacts() : term.factCount() > 0;
        if (std::optional<EditorMessage> problem = EditorGuards::classProblem(className, hasFacts)) {
            Combo2->setEditText(term.Class);
            tell(*problem);
        } else {
            m_database.setTermClass(t, className);
        }
        emit termRenamed(before, m_database.TermTable[t]);
    }
    const int owner = m_state.FactOwner;
    if (owner < 1 || owner >= int(m_database.TermTable.size()))
        return;
    const FactStoreResult stored = m_state.FactSlots.store(m_database.TermTable[owner].LineCount);
    m_database.setTermFacts(owner, stored.facts);
    if (stored.limitExceeded)
        tell(EditorMessages::factLimitExceeded());
}

void EditorWindow::CommitTermName()
{
    const QString name = Combo1->currentText();
    if (m_state.NewTermPending) {
        m_state.NewTermPending = false;
        const int position = m_database.TermCount;
        const int listIndex = insertTermListItem(name, position);
        m_state.EditorListIndex = listIndex;
        // Shows nothing: the term has no name in the table yet.
        selectTermListItem(listIndex, true);
        m_database.setTermName(position, name);
        HScroll1->setValue(listIndex);
        HScroll1->setEnabled(true);
        return;
    }
    const int selected = Combo1->currentIndex() >= 0 ? Combo1->currentIndex() : m_state.EditorListIndex;
    const int position = selected >= 0 && selected < Combo1->count() ? termPositionOf(selected)
                                                                      : m_state.EditorTermIndex;
    if (selected >= 0 && selected < Combo1->count())
        removeTermListItem(selected);
    const int listIndex = insertTermListItem(name, position);
    m_state.EditorListIndex = listIndex;
    const TermRecord before = m_database.TermTable.value(position);
    m_database.setTermName(position, name);
    emit termRenamed(before, m_database.TermTable.value(position));
    // Stores and shows the term again.
    selectTermListItem(listIndex, true);
}

void EditorWindow::showTermAgainFromTable()
{
    const QScopedValueRollback noStore(m_state.StoreOnSwitch, false);
    const int t = m_state.EditorTermIndex;
    if (t >= 1 && t < int(m_database.TermTable.size()) && m_database.TermTable[t].Term.isEmpty()) {
        // An unnamed new term is not shown by ShowEditorTerm; its facts were stored before, so
        // they come back with the subcategories as they now stand.
        LoadTermFacts(t);
        ShowFacts(0);
        m_state.FactOwner = t;
    } else {
        ShowEditorTerm();
    }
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
    const bool isBox = watched == Combo1 || watched == Combo2 || (row >= 0 && watched == Text1[row]);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Left unaccepted, the key goes to the menu item that has it as its shortcut.
        if (isBox && menuKeyWins(watched, static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::KeyPress: {
        if (!isBox)
            break;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (watched == Combo1 && isEnterKey(key)) {
            termBoxEnter();
            return true;
        }
        if (watched == Combo2 && isEnterKey(key)) {
            classBoxEnter();
            return true;
        }
        if (row < 0)
            break;
        if (isEnterKey(key)) {
            factBoxEnter(row);
            return true;
        }
        if (key->text() == u"\\"_s && !Text1[row]->isReadOnly()) {
            tell(EditorMessages::backslashRefused());
            return true;
        }
        const bool menuKey = key->key() == Qt::Key_Slash || key->key() == Qt::Key_Question;
        if (menuKey && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            showFactMenu(Text1[row]->mapToGlobal(Text1[row]->rect().bottomLeft()));
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        if ((watched == Combo1 || watched == Combo2) && m_state.EditorActive
            && static_cast<QWidget *>(watched)->hasFocus()
            && movesFocusInsideTheWindow(static_cast<QFocusEvent *>(event)->reason()))
            markChanged();
        break;
    case QEvent::FocusOut:
        if ((watched == Combo1 || watched == Combo2) && m_state.EditorActive && isVisible()
            && !m_leavingRefusedClassBox
            && movesFocusInsideTheWindow(static_cast<QFocusEvent *>(event)->reason())) {
            if (watched == Combo1)
                termBoxLeft();
            else
                StoreEditorTerm();
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (row >= 0 && watched == Text1[row]->viewport()) {
            showFactMenu(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (row >= 0 && watched == Text1[row]->viewport() && mouse->button() == Qt::LeftButton
            && (mouse->modifiers() & Qt::ShiftModifier))
            showFactMenu(mouse->globalPosition().toPoint());
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

bool EditorWindow::menuKeyWins(QObject *watched, const QKeyEvent *key) const
{
    // The term and class boxes keep the clipboard keys for their text; in a fact box they act
    // on whole facts and the fact buffer.
    if (factRowOf(watched) < 0
        && (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy)
            || key->matches(QKeySequence::Paste)))
        return false;
    const QKeySequence pressed(key->keyCombination());
    return std::any_of(m_shortcutItems.cbegin(), m_shortcutItems.cend(), [&](const QAction *item) {
        return item->isEnabled() && item->shortcut() == pressed;
    });
}

int EditorWindow::factRowOf(const QObject *watched) const
{
    for (int k = 0; k < FactRowCount; ++k) {
        if (watched == Text1[k] || watched == Text1[k]->viewport())
            return k;
    }
    return -1;
}

int EditorWindow::focusedFactRow() const
{
    const QWidget *focused = focusWidget();
    for (int k = 0; k < FactRowCount; ++k) {
        if (focused == Text1[k])
            return k;
    }
    return -1;
}

std::optional<EditorMessage> EditorWindow::lineTextProblem(const QComboBox *box, const QString &text) const
{
    // A box may be emptied while typing; an empty name or class is refused where it is entered.
    if (DtbRules::readsAsBlank(text))
        return std::nullopt;
    if (box == Combo1)
        return EditorGuards::termNameProblem(text);
    return EditorGuards::classProblem(text, false);
}

void EditorWindow::guardLineText(QComboBox *box, QString &accepted, const QString &text)
{
    std::optional<EditorMessage> problem = lineTextProblem(box, text);
    if (!problem) {
        markChanged();
        return;
    }
    const int cursor = std::max(0, box->lineEdit()->cursorPosition() - int(text.size() - accepted.size()));
    box->lineEdit()->setText(accepted);
    box->lineEdit()->setCursorPosition(std::min(cursor, int(accepted.size())));
    tell(*problem);
}

std::optional<EditorMessage> EditorWindow::factEditProblem(const QString &text) const
{
    // A term with facts needs a class: its empty class line would read back as the blank line
    // that ends the term.
    if (!DtbRules::readsAsBlank(text) && DtbRules::readsAsBlank(Combo2->currentText()))
        return EditorMessages::classMissing();
    return EditorGuards::factTextProblem(text);
}

void EditorWindow::termBoxEnter()
{
    if (std::optional<EditorMessage> problem = EditorGuards::termNameProblem(Combo1->currentText())) {
        tell(*problem);
        Combo1->setFocus();
        return;
    }
    CommitTermName();
    markChanged();
    Combo2->setFocus();
}

void EditorWindow::termBoxLeft()
{
    if (!m_state.NewTermPending) {
        // A name typed but not confirmed with Enter is discarded.
        selectTermListItem(m_state.EditorListIndex);
        return;
    }
    if (EditorGuards::termNameProblem(Combo1->currentText()))
        return;
    CommitTermName();
    markChanged();
    Combo2->setFocus();
    HScroll1->setEnabled(true);
}

void EditorWindow::classBoxEnter()
{
    const QString className = Combo2->currentText();
    if (DtbRules::readsAsBlank(className)) {
        tell(EditorMessages::classEntryMissing());
        return;
    }
    const int item = Combo2->findText(className, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item >= 0) {
        Combo2->setCurrentIndex(item);
        StoreEditorTerm();
    } else {
        Combo2->addItem(className);
    }
    markChanged();
    Text1[0]->setFocus();
}

void EditorWindow::factBoxEntered(int row, Qt::FocusReason reason)
{
    if (!m_state.EditorActive || !Text1[row]->hasFocus() || !movesFocusInsideTheWindow(reason))
        return;
    markChanged();
    Text1[row]->selectAll();
}

void EditorWindow::factBoxEnter(int row)
{
    if (factBoxIsEmpty(row)) {
        tell(EditorMessages::factMissingBeforeAnother());
        return;
    }
    const int t = m_state.EditorTermIndex;
    if (t < 1 || t >= int(m_database.TermTable.size()))
        return;
    const int rows = m_state.VisibleFactRows;
    if (row <= 1) {
        // At the limit the slot stays shut and says nothing: the store warns.
        m_database.openFactSlot(t);
        Text1[row + 1]->setFocus();
        return;
    }
    if (rows > row + 1) {
        m_database.openFactSlotPastLimit(t);
        Text1[row + 1]->setFocus();
        return;
    }
    // The last visible row: the rows move one fact down, and the focus stays.
    if (VScroll1->value() < VScroll1->maximum()) {
        VScroll1->setValue(VScroll1->value() + 1);
        return;
    }
    if (VScroll1->maximum() == FactSlots::FactLimit - rows) {
        tell(EditorMessages::factRowsAtLimit());
        return;
    }
    m_database.openFactSlotPastLimit(t);
    VScroll1->setMaximum(VScroll1->maximum() + 1);
    VScroll1->setEnabled(true);
    VScroll1->setValue(VScroll1->maximum());
}

// ---- Fact operations and the fact buffer

bool EditorWindow::factBoxIsEmpty(int row) const
{
    return DtbRules::readsAsBlank(Text1[row]->text());
}

QString EditorWindow::rowCode(int row) const
{
    if (!Combo4[row]->isEnabled() || Combo4[row]->currentIndex() <= 0)
        return QString();
    return QString(QChar(char16_t(Combo4[row]->currentData(CodeRole).toInt())));
}

QList<QChar> EditorWindow::subcategoryItemCodes() const
{
    QList<QChar> codes;
    for (int i = 1; i < Combo4[0]->count(); ++i)
        codes.append(QChar(char16_t(Combo4[0]->itemData(i, CodeRole).toInt())));
    return codes;
}

void EditorWindow::showFactMenu(const QPoint &globalPosition)
{
    mnu_Pop->popup(globalPosition);
}

void EditorWindow::makeRoomAt(int row)
{
    const int lastRow = m_state.VisibleFactRows - 1;
    if (!VScroll1->isEnabled() && !factBoxIsEmpty(lastRow)) {
        VScroll1->setEnabled(true);
        VScroll1->setMaximum(1);
    } else if (VScroll1->isEnabled()) {
        VScroll1->setMaximum(VScroll1->maximum() + 1);
    }
    StoreFactBoxes();
    const int offset = m_state.FactOffset.value_or(0);
    m_state.FactSlots.makeRoom(offset + row, m_database.TermTable[m_state.EditorTermIndex].LineCount);
    Text1[row]->clear();
    Combo4[row]->setCurrentIndex(0);
    ShowFacts(offset);
}

void EditorWindow::InsertNewFact()
{
    const int row = focusedFactRow();
    if (row < 0 || !tableEditDone(m_database.openFactSlot(m_state.EditorTermIndex)))
        return;
    if (factBoxIsEmpty(row))
        return;
    makeRoomAt(row);
    markChanged();
}

void EditorWindow::PasteFact(int entry)
{
    const int row = focusedFactRow();
    if (row < 0 || entry < 0 || entry >= FactBuffer::EntryCount)
        return;
    const FactBufferEntry pasted = m_buffer.entry(entry);
    if (!DtbRules::readsAsBlank(pasted.Text) && DtbRules::readsAsBlank(Combo2->currentText())) {
        tell(EditorMessages::classMissing());
        return;
    }
    if (!tableEditDone(m_database.openFactSlot(m_state.EditorTermIndex)))
        return;
    if (!factBoxIsEmpty(row))
        makeRoomAt(row);
    Text1[row]->setFact(pasted.Text);
    if (Combo4[row]->isEnabled())
        Combo4[row]->setCurrentIndex(FactBoxText::pasteItemFor(pasted.Code, subcategoryItemCodes()));
    markChanged();
}

void EditorWindow::CopyFact()
{
    const int row = focusedFactRow();
    if (row < 0 || factBoxIsEmpty(row))
        return;
    AddToFactBuffer(Text1[row]->text(), rowCode(row));
}

void EditorWindow::CutFact()
{
    removeFact(true);
}

void EditorWindow::DeleteFact()
{
    removeFact(false);
}

void EditorWindow::removeFact(bool cut)
{
    // The fact rows are set up here: the scroll bar's moves are not steps of the user.
    const QScopedValueRollback quiet(m_state.ScrollEventsLive, false);
    const int row = focusedFactRow();
    if (row < 0) {
        tell(cut ? EditorMessages::selectFactToCut() : EditorMessages::selectFactToDelete());
        return;
    }
    const int shownFrom = VScroll1->value();
    if (cut && !factBoxIsEmpty(row))
        AddToFactBuffer(Text1[row]->text(), rowCode(row));
    Text1[row]->clear();
    markChanged();

    // The store closes the gap the emptied box leaves; the reload sets the fact scroll bar up
    // for the facts that are left.
    {
        const QScopedValueRollback store(m_state.StoreOnSwitch, true);
        ShowEditorTerm();
    }
    int focusRow = row;
    if (VScroll1->isEnabled()) {
        const int maximum = VScroll1->maximum();
        int from = shownFrom;
        if (shownFrom >= maximum) {
            from = maximum;
            // The rows shift one fact: the fact that followed the deleted one is a row lower.
            if (shownFrom > maximum && row < m_state.VisibleFactRows - 1)
                focusRow = row + 1;
        }
        VScroll1->setValue(from);
        ShowFacts(from);
    }
    if (factBoxIsEmpty(row) && row > 0)
        focusRow = row - 1;
    if (focusRow != row)
        Text1[focusRow]->setFocus();
}

void EditorWindow::AddToFactBuffer(const QString &text, const QString &code)
{
    if (!text.isEmpty())
        m_buffer.add(text, code);
    rebuildBufferItems();
}

void EditorWindow::rebuildBufferItems()
{
    for (int n = 0; n < int(mnu_bfact1.size()); ++n) {
        const QString caption = m_buffer.itemCaption(n, m_database.SubcategoryTable);
        mnu_bfact1[n]->setText(ScreenText::cut(caption));
        mnu_bfact1[n]->setVisible(!caption.isEmpty());
    }
    mnu_PopBar->setVisible(mnu_bfact1[0]->isVisible());
    mnu_ClearBuffer->setEnabled(!m_buffer.isEmpty());
}

void EditorWindow::ClearBuffer()
{
    m_buffer.clear();
    rebuildBufferItems();
}

// ---- Subcategories, layout and font

void EditorWindow::RefreshEditorSubcategoryLists()
{
    QList<SubcategoryRecord> sorted = m_database.SubcategoryTable;
    std::stable_sort(sorted.begin(), sorted.end(), [](const SubcategoryRecord &a, const SubcategoryRecord &b) {
        return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0;
    });
    const bool enabled = !sorted.isEmpty();
    for (int k = 0; k < FactRowCount; ++k) {
        QComboBox *box = Combo4[k];
        box->clear();
        for (const SubcategoryRecord &subcategory : sorted)
            box->addItem(ScreenText::cut(subcategory.Name), int(subcategory.Code.unicode()));
        box->insertItem(0, NoneItem);
        box->setCurrentIndex(0);
        box->setEnabled(enabled);
        Label4[k]->setEnabled(enabled);
    }
}

void EditorWindow::ShowSubcategoryManager()
{
    StoreEditorTerm();
    m_subcategoryManager->prepare();
    m_dialogs.runModal(*m_subcategoryManager);
    RefreshEditorSubcategoryLists();
    showTermAgainFromTable();
    // The buffer items name the subcategories of their codes as they now stand.
    rebuildBufferItems();
}

void EditorWindow::setFactFontSize(int points)
{
    for (int k = 0; k < FactRowCount; ++k) {
        Text1[k]->setFont(FormControls::formFont(false, points));
        Label3[k]->setFont(FormControls::formFont(false, points));
    }
    mnu_FactFont8->setChecked(points == FactFontSmall);
    mnu_FactFont10->setChecked(points != FactFontSmall);
}

void EditorWindow::LayoutEditorWindow()
{
    StoreEditorTerm();
    if (isMinimized())
        return;
    // The minimum is an outer size; the frame the desktop draws is known once shown.
    const QSize frame = frameGeometry().size() - size();
    const QSize minimum(std::max(0, MinimumOuterWidth - frame.width()),
                        std::max(0, MinimumOuterHeight - frame.height()));
    if (minimumSize() != minimum)
        setMinimumSize(minimum);
    if (width() < minimum.width() || height() < minimum.height())
        resize(std::max(width(), minimum.width()), std::max(height(), minimum.height()));

    placeControls(m_surface->width(), m_surface->height());

    const int t = m_state.EditorTermIndex;
    const int facts = t >= 1 && t < int(m_database.TermTable.size()) ? m_database.TermTable[t].factCount() : 0;
    {
        const QScopedValueRollback quiet(m_state.ScrollEventsLive, false);
        VScroll1->setEnabled(facts > m_state.VisibleFactRows);
        if (VScroll1->isEnabled())
            VScroll1->setMaximum(facts - m_state.VisibleFactRows);
    }
    const QScopedValueRollback noStore(m_state.StoreOnSwitch, false);
    ShowEditorTerm();
}

void EditorWindow::placeControls(int width, int height)
{
    const int right = width - RightMargin;
    const int bottom = height - BottomMargin;
    const int labelHeight = std::max(13, QFontMetrics(FormControls::formFont(false, FactFontLarge)).height());
    const int smallLabelHeight = std::max(13, QFontMetrics(font()).height());

    HScroll1->setGeometry(20, 20, 65, 21);
    Label1->setGeometry(96, 26, 43, smallLabelHeight);
    Label2->setGeometry(98, 64, 39, smallLabelHeight);
    const int termBoxWidth = std::max(40, right - 20 - TermBoxLeft);
    Combo1->setGeometry(TermBoxLeft, 20, termBoxWidth, 24);
    Combo2->setGeometry(TermBoxLeft, 60, termBoxWidth, 24);

    Line1->setGeometry(22, FrameTop, std::max(0, right - 22), LineWidth);
    Line2->setGeometry(22, bottom, std::max(0, right - 22 + LineWidth), LineWidth);
    Line3->setGeometry(right, FrameTop + LineWidth, LineWidth, std::max(0, bottom - FrameTop - LineWidth));
    VScroll1->setGeometry(20, FrameTop, 23, std::max(0, bottom - FrameTop));

    const int factWidth = std::max(40, right - 20 - 16 - FactBoxLeft);
    const int factRight = FactBoxLeft + factWidth;
    const int subcategoryLeft = factRight - SubcategoryBoxWidth;
    // Wide enough for "Subcategory:" in the desktop's font, its right edge where it belongs.
    const int subcategoryLabelWidth = std::max(SubcategoryLabelWidth, Label4[0]->sizeHint().width());
    int visibleRows = 3;
    for (int k = FactRowCount - 1; k >= 0; --k) {
        Text1[k]->setGeometry(FactBoxLeft, FactBoxTops[k], factWidth, FactBoxHeight);
        Label3[k]->setGeometry(k == 0 ? 56 : 54, FactLabelTops[k], k == 0 ? 53 : 55, labelHeight);
        Combo4[k]->setGeometry(subcategoryLeft, SubcategoryBoxTops[k], SubcategoryBoxWidth, SubcategoryBoxHeight);
        Label4[k]->setGeometry(subcategoryLeft - 10 - subcategoryLabelWidth, SubcategoryLabelTops[k],
                               subcategoryLabelWidth, smallLabelHeight);
        // Rows 0 to 2 always show; a further row shows when its box ends 10 pixels above the
        // bottom line.
        const bool fits = k < 3 || FactBoxTops[k] + FactBoxHeight + 10 <= bottom;
        for (QWidget *control : {static_cast<QWidget *>(Text1[k]), static_cast<QWidget *>(Label3[k]),
                                 static_cast<QWidget *>(Combo4[k]), static_cast<QWidget *>(Label4[k])})
            control->setVisible(fits);
        if (fits && k >= 3 && visibleRows == 3)
            visibleRows = k + 1;
    }
    m_state.VisibleFactRows = visibleRows;
}

void EditorWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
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

void EditorWindow::reject()
{
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

// ---- Term commands and closing

bool EditorWindow::termCommandMayGoOn()
{
    if (DtbRules::readsAsBlank(Combo1->currentText())) {
        tell(EditorMessages::nameCurrentTermFirst());
        Combo1->setFocus();
        return false;
    }
    if (DtbRules::readsAsBlank(Combo2->currentText())) {
        tell(EditorMessages::classMissing());
        const QScopedValueRollback leaving(m_leavingRefusedClassBox, true);
        Combo1->setFocus();
        return false;
    }
    // The table has room for one term beyond TermLimit only while it is being built.
    if (std::optional<EditorMessage> full = EditorGuards::newTermProblem(m_database)) {
        tell(*full);
        return false;
    }
    return true;
}

void EditorWindow::clearFactRows()
{
    const bool withSubcategories = m_database.SubcategoryCount() > 0;
    for (int k = 0; k < FactRowCount; ++k) {
        Text1[k]->clear();
        if (withSubcategories)
            Combo4[k]->setCurrentIndex(0);
        Label3[k]->setText(u"Fact %1:"_s.arg(k + 1));
    }
    m_state.FactOffset = 0;
}

void EditorWindow::CreateNewTerm()
{
    if (!termCommandMayGoOn())
        return;
    CommitTermName();
    StoreEditorTerm();
    m_state.FactSlots.clear();
    m_state.NewTermPending = true;
    Combo1->setEditText(QString());
    Combo2->setEditText(QString());
    if (!tableEditDone(m_database.appendTerm(TermRecord())))
        return;
    const int position = m_database.TermCount;
    m_state.EditorTermIndex = position;
    m_state.FactOwner = position;
    setTermScrollRange(position - 1, false);
    clearFactRows();
    setUpFactScrollBar(0);
    markChanged();
    // Last, so that the box losing the focus stores what the new term now shows.
    Combo1->setFocus();
}

void EditorWindow::CopyToNewTerm()
{
    if (!termCommandMayGoOn())
        return;
    CommitTermName();
    StoreEditorTerm();
    if (!tableEditDone(m_database.copyTerm(m_state.EditorTermIndex)))
        return;
    m_state.FactSlots.clear();
    const int position = m_database.TermCount;

    {
        const QScopedValueRollback noStore(m_state.StoreOnSwitch, false);
        ShowEditorTerm();
    }

    m_state.NewTermPending = true;
    Combo1->setEditText(QString());
    m_state.EditorTermIndex = position;
    m_state.FactOwner = position;
    setTermScrollRange(position - 1, false);
    setUpFactScrollBar(m_database.TermTable[position].factCount());
    markChanged();
    Combo1->setFocus();
}

void EditorWindow::DeleteTerm()
{
    const int t = m_state.EditorTermIndex;
    const bool unnamedNewTerm = Combo1->currentText().isEmpty() && t == m_database.TermCount;
    if (mnu_ConfirmDelete->isChecked() && !unnamedNewTerm) {
        const EditorMessage question = EditorMessages::confirmDeleteTerm();
        if (m_dialogs.message(question.text, question.title, question.icon, MessageButtons::OkCancel)
            != MessageAnswer::Ok)
            return;
    }
    if (m_database.removeTerm(t) != TableEdit::Done)
        return;
    m_state.NewTermPending = false;
    BusyCursor busy;
    markChanged();

    if (m_database.TermCount == 0) {
        // Nothing is left to show or store into: the editor starts over as on a new database,
        // and closing it drops the unnamed term again.
        prepareEmptyDatabase();
        Combo1->setFocus();
        return;
    }
    HScroll1->setEnabled(true);
    rebuildTermList();
    m_state.EditorListIndex = std::min(m_state.EditorListIndex, Combo1->count() - 1);
    {
        const QScopedValueRollback noStore(m_state.StoreOnSwitch, false);
        selectTermListItem(std::max(0, m_state.EditorListIndex), true);
    }
    setTermScrollRange(Combo1->count() - 1, true);
}

void EditorWindow::askForDescription()
{
    const std::optional<QString> answer =
        m_dialogs.input(EditorMessages::descriptionPrompt(m_database.DatabaseDescription), EditorMessages::DescriptionTitle);
    if (!answer || answer->isEmpty())
        return;
    if (DtbRules::holdsLineBreak(*answer)) {
        tell(EditorMessages::lineBreakRefused(u"description"_s));
        return;
    }
    if (*answer == m_database.DatabaseDescription)
        return;
    m_database.DatabaseDescription = *answer;
    // A new description is a change like any other: the close question offers to save it.
    m_database.DatabaseSaved = false;
}

void EditorWindow::EnterFileDescription()
{
    askForDescription();
}

void EditorWindow::writeDatabase(const std::function<void()> &write)
{
    const int all = m_database.TermCount;
    const bool unnamedAtEnd = all > 0 && DtbRules::readsAsBlank(m_database.TermTable[all].Term);
    if (unnamedAtEnd)
        m_database.withLastTermLeftOut(write);
    else
        write();
}

void EditorWindow::Save()
{
    StoreEditorTerm();
    writeDatabase([this] { m_fileCommands.SaveDatabase(); });
    setWindowTitle(u"Editor -- "_s + ScreenText::cut(m_database.DatabaseFileName));
}

void EditorWindow::SaveAs()
{
    StoreEditorTerm();
    writeDatabase([this] { m_fileCommands.SaveDatabaseAs(); });
    setWindowTitle(u"Editor -- "_s + ScreenText::cut(m_database.DatabaseFileName));
}

void EditorWindow::CloseEditWindow()
{
    {
        BusyCursor busy;
        if (!DtbRules::readsAsBlank(Combo1->currentText()))
            StoreEditorTerm();
        const int last = m_database.TermCount;
        if (last > 0 && m_database.TermTable[last].Term.isEmpty())
            m_database.removeTerm(last);
    }
    if (m_database.TermCount > 0 && m_database.DatabaseDescription == u"No Description"_s) {
        const EditorMessage question = EditorMessages::descriptionMissing();
        if (m_dialogs.message(question.text, question.title, question.icon, MessageButtons::YesNo)
            == MessageAnswer::Yes)
            askForDescription();
    }
    if (m_fileCommands.SavePrompt(EditorMessages::CloseEditorTitle) == MessageAnswer::Cancel) {
        leaveNewTermState();
        return;
    }

    m_state.EditorActive = false;
    done(QDialog::Accepted);
    BusyCursor busy;
    if (m_database.TermCount > 0)
        bringReviewWindowUpToDate();
    else
        showNoDatabase();
}

void EditorWindow::leaveNewTermState()
{
    // Only when the unnamed new term was dropped: the editor shows a term of the list again.
    if (!DtbRules::readsAsBlank(Combo1->currentText()))
        return;
    m_state.NewTermPending = false;
    const QScopedValueRollback noStore(m_state.StoreOnSwitch, false);
    rebuildTermList();
    m_state.EditorListIndex = std::clamp(m_state.EditorListIndex, 0, Combo1->count() - 1);
    selectTermListItem(m_state.EditorListIndex, true);
    setTermScrollRange(Combo1->count() - 1, true);
}

void EditorWindow::bringReviewWindowUpToDate()
{
    if (!m_database.DatabaseFileName.isEmpty())
        m_window.setWindowTitle(DatabaseMessages::windowCaption(m_database.DatabaseDescription,
                                                                m_database.DatabaseFileName, m_database.TermCount));
    else
        m_window.setWindowTitle(DatabaseMessages::untitledCaption(m_database.TermCount));

    m_window.setReviewMenuState();

    m_database.DatabaseLoaded = true;
    m_session.QuizMode = QuizMode::Review;
    m_window.BuildClassLists();
    m_window.BuildSubcategoryMenu();
    // Term 1 in review with every term, "Both" shown and the class list focused.
    m_window.DrillTerms();
}

void EditorWindow::showNoDatabase()
{
    m_window.setWindowTitle(u"Vocabrix:  No Database Loaded"_s);
    m_window.setNoDatabaseMenuState();
    // No term is left to review: the window shows none, and the arrow keys step through none.
    m_window.HideQuizControls();
    m_database.DatabaseLoaded = false;
}

void EditorWindow::markChanged()
{
    if (m_state.EditorActive)
        m_database.DatabaseSaved = false;
}

void EditorWindow::tell(const EditorMessage &message)
{
    m_dialogs.notice(message.text, message.title, message.icon);
}

bool EditorWindow::tableEditDone(TableEdit edit)
{
    if (edit == TableEdit::TermLimitReached)
        tell(EditorMessages::termLimitReached());
    else if (edit == TableEdit::FactLimitReached)
        tell(EditorMessages::maximumFactsReached());
    return edit == TableEdit::Done;
}
