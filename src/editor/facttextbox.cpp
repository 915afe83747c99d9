/*
 * Runs each kind of user edit through one gate, checkedEdit, which lets QPlainTextEdit do the
 * edit, compares the text before and after, and then keeps the change or puts the old text back.
 * The event handlers only choose which base handler the gate runs. Text set by the program through
 * setPlainText does not pass the gate, so it is neither checked nor announced by edited().
 */
#include "facttextbox.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextCursor>

#include <memory>

FactTextBox::FactTextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // A fact is one line of the file: it wraps on screen, and Tab moves on to the next control.
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selection shows only in the box that has the focus.
    QPalette colours = palette();
    // Without focus the selection takes the plain background and text colours, so it is still
    // there but cannot be seen.
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
}

void FactTextBox::setEditCheck(EditCheck check, RefusalReport report)
{
    // With an empty check every edit is kept; with an empty report a refused edit is undone
    // silently. The text already in the box is not checked here.
    m_check = std::move(check);
    m_report = std::move(report);
}

// Calls can nest: Ctrl+V enters through keyPressEvent and again through insertFromMimeData. A
// refusal in the inner call restores the text, so the outer one sees no change and reports nothing
// more; a kept paste emits edited() at both levels.
template <typename Edit>
void FactTextBox::checkedEdit(Edit edit)
{
    const QString before = toPlainText();
    const QTextCursor cursorBefore = textCursor();
    // Taken as plain numbers before the edit, because a QTextCursor moves along with changes to
    // its document.
    const int anchor = cursorBefore.anchor();
    const int position = cursorBefore.position();
    edit();
    const QString after = toPlainText();
    if (after == before)
        return;
    std::optional<EditorMessage> refusal = m_check ? m_check(after) : std::nullopt;
    if (!refusal) {
        emit edited();
        return;
    }
    // setPlainText also clears the undo history and sends the cursor to the start, so the
    // selection is rebuilt: anchor first, then the position with KeepAnchor.
    setPlainText(before);
    QTextCursor cursor = textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    // Reported last, so whatever the report does already meets the restored text and selection.
    if (m_report)
        m_report(*refusal);
}

void FactTextBox::keyPressEvent(QKeyEvent *event)
{
    checkedEdit([&] { QPlainTextEdit::keyPressEvent(event); });
}

void FactTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    checkedEdit([&] { QPlainTextEdit::inputMethodEvent(event); });
}

void FactTextBox::insertFromMimeData(const QMimeData *source)
{
    checkedEdit([&] { QPlainTextEdit::insertFromMimeData(source); });
}

void FactTextBox::dropEvent(QDropEvent *event)
{
    checkedEdit([&] { QPlainTextEdit::dropEvent(event); });
}

void FactTextBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection on some desktops.
    checkedEdit([&] { QPlainTextEdit::mouseReleaseEvent(event); });
}

void FactTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    checkedEdit([&] {
        // The caller owns the standard menu. exec() returns only once the menu is closed, so a
        // paste, cut or undo chosen in it happens inside the checked edit.
        std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
        menu->exec(event->globalPos());
    });
}

void FactTextBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    emit focusEntered(event->reason());
}
