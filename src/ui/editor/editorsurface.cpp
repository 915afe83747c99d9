/*
 * Holds and lays out the controls in which the editing session shows its terms and facts, and
 * passes the session's calls on to the combo boxes, the scroll bars and FactRows. The session's
 * state is shared through m_state: placeControls() writes the number of visible fact rows there,
 * and showing, storing and scrolling facts read it. That pointer is null until useState() is
 * called, so useState() must come before placeControls() and before the session shows anything.
 * User moves of the term bar leave as termScrolled, while the owner connects to the fact bar
 * itself and checks ScrollEventsLive.
 */
#include "ui/editor/editorsurface.h"

#include "core/database/termdatabase.h"
#include "core/editor/editorstate.h"
#include "core/platform/dialogs.h"
#include "ui/editor/factrows.h"
#include "ui/editor/facttextbox.h"
#include "ui/platform/accessiblenames.h"
#include "ui/platform/formcontrols.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Positions are pixels within the surface. The term and class boxes share this left edge.
constexpr int TermBoxLeft = 142;
// The top frame line and the fact scroll bar both start at this height.
constexpr int FrameTop = 106;
// The right frame line stands this far from the right edge, the bottom one from the bottom.
constexpr int RightMargin = 30;
constexpr int BottomMargin = 20;
constexpr int LineWidth = 2;

}

EditorSurface::EditorSurface(TermDatabase &database, Dialogs &dialogs, QWidget &window)
    : QWidget(&window)
    , m_database(database)
    , m_dialogs(dialogs)
{
    setObjectName(u"surface"_s);

    // A frame line is a plain QFrame filled with black; its thickness comes from the geometry set
    // in placeControls().
    const auto makeLine = [this](const char *name) {
        auto *line = new QFrame(this);
        line->setObjectName(QString::fromLatin1(name));
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, Qt::black);
        line->setPalette(palette);
        return line;
    };

    m_termScroll = new QScrollBar(Qt::Horizontal, this);
    m_termScroll->setObjectName(u"HScroll1"_s);
    m_termScroll->setAccessibleName(u"Terms"_s);
    m_termScroll->setRange(0, 0);
    m_termLabel = FormControls::label(this, "Label1", u"Term:"_s);
    m_termLabel->setFont(FormControls::formFont(true));
    const auto makeNameBox = [this](const char *name, bool bold) {
        auto *box = new QComboBox(this);
        box->setObjectName(QLatin1StringView(name));
        box->setEditable(true);
        // The list keeps its own alphabetical order; Enter and typing neither add nor complete.
        box->setInsertPolicy(QComboBox::NoInsert);
        // Making a combo box editable gives it a line edit with a completer, so the completer can
        // be removed only after setEditable(true).
        box->setCompleter(nullptr);
        box->setFont(FormControls::formFont(bold, 10));
        box->setMaxVisibleItems(20);
        return box;
    };
    m_termBox = makeNameBox("Combo1", true);
    AccessibleNames::labelField(m_termLabel, m_termBox);
    m_classLabel = FormControls::label(this, "Label2", u"Class:"_s);
    m_classBox = makeNameBox("Combo2", false);
    AccessibleNames::labelField(m_classLabel, m_classBox);

    m_factScroll = new QScrollBar(Qt::Vertical, this);
    m_factScroll->setObjectName(u"VScroll1"_s);
    m_factScroll->setAccessibleName(u"Facts"_s);
    m_factScroll->setRange(0, 0);
    // Stays disabled until there are more facts than rows to show them.
    m_factScroll->setEnabled(false);
    // Clicking a scroll bar or turning the wheel over it takes the focus, so the box that had
    // it stores what it holds before the bar moves.
    m_termScroll->setFocusPolicy(Qt::WheelFocus);
    m_factScroll->setFocusPolicy(Qt::WheelFocus);

    m_factRows = new FactRows(*this);
    m_topLine = makeLine("Line1");
    m_bottomLine = makeLine("Line2");
    m_rightLine = makeLine("Line3");

    // valueChanged also fires when code changes the bar, so the flag tells the range changes of
    // setTermScrollRange() from real moves.
    connect(m_termScroll, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_termScrollFromCode)
            emit termScrolled(value);
    });

    // Tab order: the scroll bar, term, class, then each row's fact box and subcategory box.
    QWidget::setTabOrder(m_termBox, m_classBox);
    m_factRows->chainTabOrder(m_classBox);
}

void EditorSurface::placeControls(int width, int height)
{
    // The right and bottom frame lines stand here. A surface of 600 by 683 gives right 570 and
    // bottom 663.
    const int right = width - RightMargin;
    const int bottom = height - BottomMargin;
    // Labels are at least 13 pixels high and grow with the font, so larger text is not cut off.
    const int smallLabelHeight = std::max(13, QFontMetrics(font()).height());

    m_termScroll->setGeometry(20, 20, 65, 21);
    m_termLabel->setGeometry(96, 26, 43, smallLabelHeight);
    m_classLabel->setGeometry(98, 64, 39, smallLabelHeight);
    // At a width of 600 this is 570 - 20 - 142 = 408. Below a width of 232 the boxes stay 40 wide
    // and run past the margin instead of vanishing.
    const int termBoxWidth = std::max(40, right - 20 - TermBoxLeft);
    m_termBox->setGeometry(TermBoxLeft, 20, termBoxWidth, 24);
    m_classBox->setGeometry(TermBoxLeft, 60, termBoxWidth, 24);

    m_topLine->setGeometry(22, FrameTop, std::max(0, right - 22), LineWidth);
    // The extra LineWidth closes the lower right corner: with right at 570 the line covers x 22 to
    // 571, and the right line takes up 570 and 571.
    m_bottomLine->setGeometry(22, bottom, std::max(0, right - 22 + LineWidth), LineWidth);
    m_rightLine->setGeometry(right, FrameTop + LineWidth, LineWidth, std::max(0, bottom - FrameTop - LineWidth));
    m_factScroll->setGeometry(20, FrameTop, 23, std::max(0, bottom - FrameTop));

    // The number of rows that fit goes into the session's state. After a change of size the facts
    // have to be shown again, as LayoutEditorWindow() does.
    m_state->VisibleFactRows = m_factRows->place(right, bottom, smallLabelHeight);
}

void EditorSurface::setTermScrollRange(int maximum, bool enabled)
{
    {
        // A smaller range can pull the value down with it, which would look like a user's move.
        // The flag is put back at the end of the block.
        const QScopedValueRollback fromCode(m_termScrollFromCode, true);
        m_termScroll->setRange(0, std::max(0, maximum));
    }
    m_termScroll->setEnabled(enabled);
}

void EditorSurface::setUpFactScrollBar(int factCount)
{
    // Keeps the window's factScrollMoved() from storing and showing facts while the bar is being
    // set up; the former value comes back on return.
    const QScopedValueRollback quiet(m_state->ScrollEventsLive, false);
    const int rows = m_state->VisibleFactRows;
    if (factCount <= rows) {
        m_factScroll->setValue(0);
        m_factScroll->setMaximum(0);
        m_factScroll->setEnabled(false);
    } else {
        m_factScroll->setEnabled(true);
        m_factScroll->setValue(0);
        // The maximum is the number of facts that do not fit: 25 facts in 10 rows give 15.
        m_factScroll->setMaximum(factCount - rows);
        // A page moves by one row less than is shown, so one fact stays in view: 10 rows step by
        // 9.
        m_factScroll->setPageStep(rows - 1);
    }
}

void EditorSurface::showSubcategoryLists()
{
    m_factRows->fillSubcategoryLists(m_database.SubcategoryTable);
}

int EditorSurface::focusedFactRow() const
{
    // Asks the window, which remembers its focus widget even while a menu is open or another
    // window is in front.
    return m_factRows->rowOfBox(window()->focusWidget());
}

// ---- What the session shows and reads

QString EditorSurface::termText() const
{
    return m_termBox->currentText();
}

void EditorSurface::setTermText(const QString &text)
{
    // Changes the text alone. The current row stays as it was, so selectedTermRow() may name a row
    // with another text.
    m_termBox->setEditText(text);
}

int EditorSurface::selectedTermRow() const
{
    return m_termBox->currentIndex();
}

void EditorSurface::selectTermRow(int row)
{
    // Also puts the row's name into the edit field. Selecting from code does not emit activated,
    // so the window does not take it for a choice by the user.
    m_termBox->setCurrentIndex(row);
}

void EditorSurface::showTermRows(const QStringList &names)
{
    // Clearing empties the edit field too, and filling the empty list makes its first row current.
    // A caller that wants another row or text sets it afterwards.
    m_termBox->clear();
    m_termBox->addItems(names);
}

void EditorSurface::insertTermRow(int row, const QString &name)
{
    m_termBox->insertItem(row, name);
}

void EditorSurface::removeTermRow(int row)
{
    m_termBox->removeItem(row);
}

void EditorSurface::focusTermBox()
{
    m_termBox->setFocus();
}

void EditorSurface::leaveRefusedClassBox()
{
    // setFocus() delivers the focus-out event before it returns, so the window's event filter sees
    // the flag set and skips storing.
    const QScopedValueRollback leaving(m_leavingRefusedClassBox, true);
    m_termBox->setFocus();
}

QString EditorSurface::classText() const
{
    return m_classBox->currentText();
}

void EditorSurface::setClassText(const QString &text)
{
    m_classBox->setEditText(text);
}

void EditorSurface::showClassList(const QStringList &classes)
{
    m_classBox->clear();
    m_classBox->addItems(classes);
}

int EditorSurface::classRowOf(const QString &name) const
{
    // Case counts: "Noun" does not find "noun". The result is -1 when the class is not in the
    // list.
    return m_classBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void EditorSurface::selectClassRow(int row)
{
    m_classBox->setCurrentIndex(row);
}

void EditorSurface::addClassRow(const QString &name)
{
    m_classBox->addItem(name);
}

void EditorSurface::focusClassBox()
{
    m_classBox->setFocus();
}

void EditorSurface::setTermScrollValue(int value)
{
    // Unlike setTermScrollRange() this raises no flag, so a changed value is reported through
    // termScrolled just like a user's move.
    m_termScroll->setValue(value);
}

void EditorSurface::setTermScrollEnabled(bool enabled)
{
    m_termScroll->setEnabled(enabled);
}

void EditorSurface::showFactRows(const FactSlots &factSlots, int offset)
{
    // The last argument tells the rows whether the database has subcategories at all; storing and
    // clearing pass it in the same way.
    m_factRows->showSlots(factSlots, offset, m_state->VisibleFactRows, m_database.SubcategoryCount() > 0);
}

void EditorSurface::storeFactRows(FactSlots &factSlots, int offset) const
{
    m_factRows->storeSlots(factSlots, offset, m_state->VisibleFactRows, m_database.SubcategoryCount() > 0);
}

void EditorSurface::clearFactRows()
{
    m_factRows->clearAll(m_database.SubcategoryCount() > 0);
}


void EditorSurface::setFactScrollValue(int value)
{
    // A changed value reaches the window's factScrollMoved(), which stores and shows facts unless
    // ScrollEventsLive is off.
    m_factScroll->setValue(value);
}

int EditorSurface::factScrollValue() const
{
    return m_factScroll->value();
}

int EditorSurface::factScrollMaximum() const
{
    return m_factScroll->maximum();
}

bool EditorSurface::factScrollEnabled() const
{
    return m_factScroll->isEnabled();
}

void EditorSurface::setFactScrollMaximum(int maximum)
{
    m_factScroll->setMaximum(maximum);
}

void EditorSurface::setFactScrollEnabled(bool enabled)
{
    m_factScroll->setEnabled(enabled);
}

void EditorSurface::focusFactRow(int row)
{
    m_factRows->box(row)->setFocus();
}

QString EditorSurface::factRowText(int row) const
{
    return m_factRows->text(row);
}

QString EditorSurface::factRowCode(int row) const
{
    return m_factRows->code(row);
}

void EditorSurface::pasteIntoFactRow(int row, const QString &text, const QString &code)
{
    m_factRows->setText(row, text);
    m_factRows->choosePastedItem(row, code);
}

void EditorSurface::clearFactText(int row)
{
    // Touches the text box alone, while clearFactRow() leaves the whole row to FactRows.
    m_factRows->box(row)->clear();
}

void EditorSurface::clearFactRow(int row)
{
    m_factRows->clearRow(row);
}

void EditorSurface::showFactBuffer()
{
    // The menus belong to the window, so the surface just passes the news on; the window then
    // rebuilds the buffer items.
    emit factBufferChanged();
}

void EditorSurface::tell(const EditorMessage &message)
{
    m_dialogs.notice(message.text, message.title, message.icon);
}

void EditorSurface::useState(EditorState &state)
{
    // Only the address is kept, so the state has to live as long as the surface uses it.
    m_state = &state;
}
