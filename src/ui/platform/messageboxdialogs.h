/*
 * Declares the Qt implementation of the Dialogs interface, whose message and input boxes open over
 * a parent window that can be changed between calls.
 */
#pragma once

#include "core/platform/dialogs.h"

class QWidget;

// Dialogs on QMessageBox, QInputDialog and QDialog::exec().
class MessageBoxDialogs : public Dialogs
{
public:
    explicit MessageBoxDialogs(QWidget *parent = nullptr);
    void setParentWindow(QWidget *parent) { m_parent = parent; }

    MessageAnswer message(const QString &text, const QString &title, MessageIcon icon,
                          MessageButtons buttons,
                          std::optional<MessageAnswer> defaultButton = std::nullopt) override;
    std::optional<QString> input(const QString &prompt, const QString &title,
                                 const QString &defaultText = {}) override;
    int runModal(QDialog &dialog) override;

private:
    // Not owned; null means the window active at the time of the call.
    QWidget *m_parent;
};
