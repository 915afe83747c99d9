#pragma once

#include <QString>

#include <optional>

class QDialog;

enum class MessageIcon { None, Information, Exclamation, Question };
// SaveAsOverwriteCancel: "Save As...", "Overwrite" and "Cancel", for a save that would lose
// what the file holds beyond what was read.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, SaveAsOverwriteCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, SaveAs, Overwrite };

// Every modal box and dialog of the program goes through this, so tests can script them.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A box with an empty title carries the program's title "Vocabrix". Without
    // `defaultButton` the first button of the set is the default.
    virtual MessageAnswer message(const QString &text, const QString &title, MessageIcon icon,
                                  MessageButtons buttons,
                                  std::optional<MessageAnswer> defaultButton = std::nullopt) = 0;
    // The text typed, or nothing when the box was cancelled.
    virtual std::optional<QString> input(const QString &prompt, const QString &title,
                                         const QString &defaultText = {}) = 0;
    // Shows the dialog modally and returns its result code when it closes.
    virtual int runModal(QDialog &dialog) = 0;

    // What Escape or a box's close button answers: Ok for an OK box, else Cancel. A Yes/No box
    // answers Cancel too, never No: No to a save question throws the work away, and a box the
    // user only dismissed must change nothing.
    static MessageAnswer dismissedAnswer(MessageButtons buttons)
    {
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }

    // An OK box, the most common kind.
    void notice(const QString &text, const QString &title, MessageIcon icon)
    {
        message(text, title, icon, MessageButtons::Ok);
    }
};
