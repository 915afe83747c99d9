/*
 * Stands in for the user at message boxes, input boxes and modal dialogs. Each call records what
 * was shown, then takes the front of its own queue, filled beforehand by the test. With nothing
 * fitting there, it notes the surprise and answers as if dismissed.
 */
#include "scripteddialogs.h"

#include <QDialog>

MessageAnswer ScriptedDialogs::message(const QString &text, const QString &title, MessageIcon icon,
                                       MessageButtons buttons,
                                       std::optional<MessageAnswer> defaultButton)
{
    m_boxes.append({text, title, icon, buttons, defaultButton});
    if (m_answers.isEmpty()) {
        m_unexpected.append(QStringLiteral("message box '%1': %2").arg(title, text));
        return dismissedAnswer(buttons);
    }
    // A queued nullopt, from dismiss(), becomes the answer that dismissing these buttons gives.
    return m_answers.takeFirst().value_or(dismissedAnswer(buttons));
}

std::optional<QString> ScriptedDialogs::input(const QString &prompt, const QString &title,
                                              const QString &)
{
    m_inputPrompts.append(prompt);
    if (m_inputs.isEmpty()) {
        m_unexpected.append(QStringLiteral("input box '%1': %2").arg(title, prompt));
        return std::nullopt;
    }
    return m_inputs.takeFirst();
}

int ScriptedDialogs::runModal(QDialog &dialog)
{
    m_modalsShown.append(dialog.objectName());
    // Only the front handler is compared; on a mismatch it stays queued, so scriptUsedUp() stays
    // false too.
    if (m_modals.isEmpty() || m_modals.first().first != dialog.objectName()) {
        m_unexpected.append(QStringLiteral("modal dialog %1").arg(dialog.objectName()));
        return QDialog::Rejected;
    }
    // Shown as exec() would show it, so its show handlers run; hidden again afterwards.
    dialog.show();
    // Dequeued before it runs, so a dialog opened inside the handler meets the next entry.
    const ModalHandler handler = m_modals.takeFirst().second;
    const int result = handler(dialog);
    dialog.hide();
    return result;
}

void ScriptedDialogs::clear()
{
    m_boxes.clear();
    m_answers.clear();
    m_inputs.clear();
    m_inputPrompts.clear();
    m_modals.clear();
    m_modalsShown.clear();
    m_unexpected.clear();
}
