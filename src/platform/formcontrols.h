#pragma once

class QKeyEvent;
class QLabel;
class QPushButton;
class QString;
class QWidget;

// The controls of a form as the dialogs make them: each named for the form's control.
namespace FormControls {

// A label that shows its text as it is, never as rich text.
QLabel *label(QWidget *parent, const char *name, const QString &text);
// A push button that is never the dialog's default, so Enter presses it only while it has the
// focus (see pressFocusedButton).
QPushButton *button(QWidget *parent, const char *name, const QString &text);
// Enter in a dialog whose buttons are no default: the button that has the focus is pressed,
// anywhere else the key does nothing. False for any other key.
bool pressFocusedButton(const QWidget &dialog, const QKeyEvent &event);

}
