#pragma once

#include "core/editor/editormessage.h"

#include "core/platform/screentext.h"

#include <QPlainTextEdit>

#include <functional>
#include <optional>

// A fact box. Every edit the user makes (typing, pasting, dropping, undoing, the context menu)
// is checked as the whole text it would leave; a refused edit is undone at once and its box
// shown, so the box never holds a text the database file cannot carry.
//
// A fact longer than MostEditableCharacters (only a hand-written file or a pasted text holds
// one) is shown read-only, cut with "...", and kept whole: text() gives all of it. Laying out
// all of such a line would stall the editor: wrapping a run without blanks takes time growing
// with the square of its length (minutes for a million characters), and even a line of words
// takes about half a second per million.
class FactTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    using EditCheck = std::function<std::optional<EditorMessage>(const QString &newText)>;
    using RefusalReport = std::function<void(const EditorMessage &)>;

    // A line of a wrapping text box that still lays out at once: far above any real fact, which
    // is a line of a definition, and a few pages of the box.
    static constexpr qsizetype MostEditableCharacters = ScreenText::MostLineCharacters;

    explicit FactTextBox(QWidget *parent = nullptr);

    void setEditCheck(EditCheck check, RefusalReport report);
    // Shows `fact`: whole and editable up to MostEditableCharacters, else its start, read-only.
    void setFact(const QString &fact);
    // The whole fact, also when the box shows only its start.
    QString text() const { return m_cutFact ? *m_cutFact : toPlainText(); }
    // The box shows only the start of its fact.
    bool showsCutFact() const { return m_cutFact.has_value(); }

signals:
    // The user changed the text and the change was kept.
    void edited();
    void focusEntered(Qt::FocusReason reason);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    template <typename Edit>
    void checkedEdit(Edit edit);

    // A text the user pastes or drops, when with it the fact would be too long to edit: taken
    // without laying it out.
    bool insertedOverLong(const QMimeData *source);
    // Read-only with its tool tip for a fact of `factSize` characters; editable without.
    void setCutView(std::optional<qsizetype> factSize);
    // Any other change of the text ends the cut view.
    void textReplaced();

    EditCheck m_check;
    RefusalReport m_report;
    // The whole fact while the box shows its start.
    std::optional<QString> m_cutFact;
};
