/*
 * Puts the program's questions to the user through Qt's own dialogs and turns the results back
 * into the answers of the Dialogs interface. message() sets up a box for the button set asked for,
 * maps the default answer to a Qt button with standardButton(), and maps the button pressed back
 * after exec(). The calls block until the user has answered.
 */
#include "ui/platform/messageboxdialogs.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString titleOrProgramName(const QString &title)
{
    return title.isEmpty() ? QStringLiteral("Vocabrix") : title;
}

// The switch after exec() in message() is the reverse of this mapping; a new answer needs a case
// in both.
QMessageBox::StandardButton standardButton(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok:
        return QMessageBox::Ok;
    case MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    // Standard buttons that carry captions of their own (see message()).
    case MessageAnswer::SaveAs:
        return QMessageBox::SaveAll;
    case MessageAnswer::Overwrite:
        return QMessageBox::Discard;
    }
    return QMessageBox::Ok;
}

}

MessageBoxDialogs::MessageBoxDialogs(QWidget *parent)
    : m_parent(parent)
{
}

MessageAnswer MessageBoxDialogs::message(const QString &text, const QString &title, MessageIcon icon,
                                         MessageButtons buttons,
                                         std::optional<MessageAnswer> defaultButton)
{
    // The active window is looked up at each call, so without a parent set the box still belongs
    // to the window in use.
    QMessageBox box(m_parent ? m_parent : QApplication::activeWindow());
    box.setWindowTitle(titleOrProgramName(title));
    box.setText(text);
    // Text such as a file name holding "<b>" is shown as it is, not read as markup.
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    // The default button when the caller names none; the button sets that offer no Ok change it
    // below.
    MessageAnswer first = MessageAnswer::Ok;
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Without a button of its own for Escape and the close box, the box would take No.
        box.setEscapeButton(box.addButton(QMessageBox::Cancel));
        // Hidden, it still answers Escape, while the user sees only Yes and No.
        box.escapeButton()->hide();
        first = MessageAnswer::Yes;
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        first = MessageAnswer::Yes;
        break;
    case MessageButtons::SaveAsOverwriteCancel:
        // Standard buttons keep the desktop's order and Escape on Cancel; the captions say
        // what each does.
        box.setStandardButtons(QMessageBox::SaveAll | QMessageBox::Discard | QMessageBox::Cancel);
        box.button(QMessageBox::SaveAll)->setText(QStringLiteral("Save &As..."));
        box.button(QMessageBox::Discard)->setText(QStringLiteral("&Overwrite"));
        first = MessageAnswer::SaveAs;
        break;
    }
    // A YesNo box without a default given starts on Yes; with No given, it starts on No. A default
    // that is not among the box's buttons is ignored by Qt.
    box.setDefaultButton(standardButton(defaultButton.value_or(first)));
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::SaveAll:
        return MessageAnswer::SaveAs;
    case QMessageBox::Discard:
        return MessageAnswer::Overwrite;
    default:
        // Cancel, Escape and the close box end here. The answer depends on the button set, since a
        // YesNo box shows no Cancel.
        return dismissedAnswer(buttons);
    }
}

std::optional<QString> MessageBoxDialogs::input(const QString &prompt, const QString &title,
                                                const QString &defaultText)
{
    bool accepted = false;
    const QString text = QInputDialog::getText(m_parent ? m_parent : QApplication::activeWindow(),
                                               titleOrProgramName(title), prompt, QLineEdit::Normal,
                                               defaultText, &accepted);
    // The flag, not the text, tells a cancelled prompt from an empty entry that was confirmed.
    if (!accepted)
        return std::nullopt;
    return text;
}

int MessageBoxDialogs::runModal(QDialog &dialog)
{
    // exec() on a dialog already on the screen shows it no more modally than it was: only a
    // dialog shown anew blocks the other windows.
    if (dialog.isVisible())
        dialog.hide();
    // Blocks until the dialog closes and returns its result code, such as QDialog::Accepted.
    return dialog.exec();
}
