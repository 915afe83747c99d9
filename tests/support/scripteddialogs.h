#pragma once

#include "core/platform/dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;

// Records every box the program shows and answers from a queue the test filled. A box or
// dialog the test did not expect is kept in unexpected(), which cleanup() checks.
class ScriptedDialogs : public Dialogs
{
public:
    struct Box
    {
        QString text;
        QString title;
        MessageIcon icon = MessageIcon::None;
        MessageButtons buttons = MessageButtons::Ok;
        std::optional<MessageAnswer> defaultButton;
    };
    using ModalHandler = std::function<int(QDialog &)>;

    // Queues the answer to the next message box.
    void answer(MessageAnswer answer) { m_answers.append(answer); }
    // Queues Escape (or the close box) as the user's answer to the next message box.
    void dismiss() { m_answers.append(std::nullopt); }
    // Queues the text (or cancel, with nullopt) of the next input box.
    void answerInput(std::optional<QString> text) { m_inputs.append(text); }
    // Queues the handler for the next modal dialog, which must carry this objectName. The
    // handler sets controls and presses buttons; its return value is the dialog's result.
    void onModal(const QString &objectName, ModalHandler handler)
    {
        m_modals.append({objectName, std::move(handler)});
    }

    MessageAnswer message(const QString &text, const QString &title, MessageIcon icon,
                          MessageButtons buttons,
                          std::optional<MessageAnswer> defaultButton = std::nullopt) override;
    std::optional<QString> input(const QString &prompt, const QString &title,
                                 const QString &defaultText = {}) override;
    int runModal(QDialog &dialog) override;

    const QList<Box> &boxes() const { return m_boxes; }
    const QStringList &inputPrompts() const { return m_inputPrompts; }
    const QStringList &modalsShown() const { return m_modalsShown; }
    const QStringList &unexpected() const { return m_unexpected; }
    // True when every queued answer, input and handler was used.
    bool scriptUsedUp() const { return m_answers.isEmpty() && m_inputs.isEmpty() && m_modals.isEmpty(); }
    void clear();

private:
    QList<Box> m_boxes;
    QList<std::optional<MessageAnswer>> m_answers;
    QList<std::optional<QString>> m_inputs;
    QStringList m_inputPrompts;
    QList<QPair<QString, ModalHandler>> m_modals;
    QStringList m_modalsShown;
    QStringList m_unexpected;
};
