/*
 * Lets QPlainTextEdit carry out an edit, then compares the text before and after and asks the
 * installed check whether the result may stay. The event handlers share checkedEdit for this;
 * insertFromMimeData first offers its text to insertedOverLong, which judges an over-long result
 * before the box has to lay it out. m_cutFact marks the cut view, and text() reads it, so checks
 * and comparisons work on the whole fact. setFact skips the check and does not emit edited().
 */
#include "ui/editor/facttextbox.h"

#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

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
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
    connect(document(), &QTextDocument::contentsChanged, this, &FactTextBox::textReplaced);
}

// Either may be empty: without a check every edit is kept, and without a report a refused one is
// undone silently.
void FactTextBox::setEditCheck(EditCheck check, RefusalReport report)
{
    m_check = std::move(check);
    m_report = std::move(report);
}

void FactTextBox::setFact(const QString &fact)
{
    const bool cut = fact.size() > MostEditableCharacters;
    // Set before the text, which the box lays out at once.
    setCutView(cut ? std::optional<qsizetype>(fact.size()) : std::nullopt);
    setPlainText(cut ? ScreenText::cut(fact, MostEditableCharacters) : fact);
    // Set only after setPlainText, whose contentsChanged runs textReplaced: a value already in
    // place would be dropped there and the box made editable with the cut text as its fact.
    if (cut)
        m_cutFact = fact;
}

void FactTextBox::setCutView(std::optional<qsizetype> factSize)
{
    // Reset first, so that a contentsChanged raised from here on finds no cut fact and
    // textReplaced does not call back in.
    m_cutFact.reset();
    setReadOnly(factSize.has_value());
    // Wrapped anywhere, a run without blanks lays out in one pass.
    setWordWrapMode(factSize ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    setToolTip(factSize ? QStringLiteral("This fact has %1 characters, too many to edit here:\n"
                                         "the box shows its start. The database keeps it whole;\n"
                                         "Copy, Cut and Delete Fact take all of it.")
                              .arg(QLocale().toString(qlonglong(*factSize)))
                        : QString());
}

void FactTextBox::textReplaced()
{
    if (m_cutFact)
        setCutView(std::nullopt);
}

bool FactTextBox::insertedOverLong(const QMimeData *source)
{
    if (isReadOnly() || !source || !source->hasText())
        return false;
    const QString inserted = source->text();
    const QTextCursor cursor = textCursor();
    const qsizetype start = cursor.selectionStart();
    const qsizetype replaced = cursor.selectionEnd() - start;
    QString fact = text();
    // Counts the selection as gone: in a 10-character fact with 4 selected, a paste of
    // MostEditableCharacters - 6 just reaches the limit and takes the ordinary way; one character
    // more is handled here.
    if (fact.size() - replaced + inserted.size() <= MostEditableCharacters)
        return false;
    fact.replace(start, replaced, inserted);
    if (std::optional<EditorMessage> refusal = m_check ? m_check(fact) : std::nullopt) {
        if (m_report)
            m_report(*refusal);
        // True means dealt with, also when refused. The box was not touched yet, so there is
        // nothing to restore.
        return true;
    }
    setFact(fact);
    emit edited();
    return true;
}

template <typename Edit>
void FactTextBox::checkedEdit(Edit edit)
{
    // A copy of the whole fact, needed to detect a change and to put the text back.
    const QString before = text();
    const QTextCursor cursorBefore = textCursor();
    const int anchor = cursorBefore.anchor();
    const int position = cursorBefore.position();
    edit();
    const QString after = text();
    // Cursor keys, copying and keys in a read-only box end here, with no check and no edited().
    if (after == before)
        return;
    std::optional<EditorMessage> refusal = m_check ? m_check(after) : std::nullopt;
    if (!refusal) {
        emit edited();
        return;
    }
    setFact(before);
    QTextCursor cursor = textCursor();
    // Anchor first, then position, restores the direction too: anchor 5 and position 2 is again a
    // selection made backwards. Both are valid because the old text is back.
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    // Reported last, so that whatever the report runs finds the accepted text and selection in
    // place.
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
    if (insertedOverLong(source))
        return;
    // A paste by key gets here from inside keyPressEvent's own checkedEdit. A refusal restores the
    // text, so the outer call sees no change and does not report it again.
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
        // The caller owns the standard menu. exec() returns once the menu has closed, so what a
        // chosen item did to the text is there for the comparison.
        std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
        menu->exec(event->globalPos());
    });
}

void FactTextBox::focusInEvent(QFocusEvent *event)
{
    // The base class handles the focus first, so a receiver that moves the cursor or selection
    // acts after it.
    QPlainTextEdit::focusInEvent(event);
    emit focusEntered(event->reason());
}
