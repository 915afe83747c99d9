#pragma once

#include <QAnyStringView>
#include <QFont>

class QColor;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class QString;
class QWidget;

// The controls of a form as the dialogs make them: each named for the form's control.
namespace FormControls {

// The size of the forms' own font.
constexpr qreal FormPointSize = 8.25;

// The desktop's font as a sans-serif face of `pointSize`, bold or plain: the font of the forms
// and, at other sizes, of their larger captions and text boxes.
QFont formFont(bool bold, qreal pointSize = FormPointSize);
// A label that shows its text as it is, never as rich text.
QLabel *label(QWidget *parent, QAnyStringView name, const QString &text = {});
// A push button that is never the dialog's default, so Enter presses it only while it has the
// focus (see pressFocusedButton).
QPushButton *button(QWidget *parent, QAnyStringView name, const QString &text);
// An option button painted in its window's background colour, not as a button face.
QRadioButton *option(QWidget *parent, QAnyStringView name, const QString &text = {});
// A rectangle filled with `fill`.
QFrame *shape(QWidget *parent, QAnyStringView name, const QColor &fill);
// Enter in a dialog whose buttons are no default: the button that has the focus is pressed,
// anywhere else the key does nothing. False for any other key.
bool pressFocusedButton(const QWidget &dialog, const QKeyEvent &event);

}
