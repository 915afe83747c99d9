#pragma once

#include <QLineEdit>

// The size box of the quiz and test-file set-ups: typing takes the digits and Backspace only,
// every other typed character is discarded; Enter is reported (it acts as the dialog's OK);
// the whole text is selected whenever the box receives the focus.
class QuizSizeBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit QuizSizeBox(QWidget *parent = nullptr);

signals:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
};
