#pragma once

#include "editormessage.h"

#include <QPlainTextEdit>

#include <functional>
#include <optional>

// A fact box. Every edit the user makes (typing, pasting, dropping, undoing, the context menu)
// is checked as the whole text it would leave; a refused edit is undone at once and its box
// shown, so the box never holds a text the database file cannot carry.
class FactTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    using EditCheck = std::function<std::optional<EditorMessage>(const QString &newText)>;
    using RefusalReport = std::function<void(const EditorMessage &)>;

    explicit FactTextBox(QWidget *parent = nullptr);

    void setEditCheck(EditCheck check, RefusalReport report);
    QString text() const { return toPlainText(); }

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

    EditCheck m_check;
    RefusalReport m_report;
};
