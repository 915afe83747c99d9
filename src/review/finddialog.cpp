/*
 * Asks for a search text and whether case matters, and reports the outcome through QDialog's
 * accepted and rejected signals. The OK button and Enter in the text box both lead to okPressed,
 * which does not accept an empty text. The entries stay in the controls when the box is hidden, so
 * searchText and caseSensitive can be read afterwards and a later search can reuse them.
 */
#include "finddialog.h"

#include "platform/accessiblenames.h"
#include "platform/contexthelp.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;

FindDialog::FindDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"frm_find"_s);
    setWindowTitle(u"Find..."_s);
    ContextHelp::setContextNumber(this, HelpContext);
    setModal(false);

    Label1 = new QLabel(u"Enter Text To Find:"_s, this);
    Label1->setObjectName(u"Label1"_s);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(u"Text1"_s);
    AccessibleNames::labelField(Label1, Text1);
    Check1 = new QCheckBox(u"Make Search Case Sensitive"_s, this);
    Check1->setObjectName(u"Check1"_s);
    Command1 = new QPushButton(u"OK"_s, this);
    Command1->setObjectName(u"Command1"_s);
    Command2 = new QPushButton(u"Cancel"_s, this);
    Command2->setObjectName(u"Command2"_s);
    // Enter belongs to the text box alone; the buttons are pressed by click or space.
    for (QPushButton *button : {Command1, Command2}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    Label1->setGeometry(12, 12, 276, 17);
    Text1->setGeometry(12, 32, 276, 24);
    Check1->setGeometry(12, 64, 276, 20);
    Command1->setGeometry(64, 96, 80, 27);
    Command2->setGeometry(156, 96, 80, 27);
    setFixedSize(300, 135);

    Text1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &FindDialog::okPressed);
    connect(Command2, &QPushButton::clicked, this, &FindDialog::reject);
}

QString FindDialog::searchText() const
{
    return Text1->text();
}

bool FindDialog::caseSensitive() const
{
    return Check1->isChecked();
}

// An empty text keeps the box open and returns the focus to it. The text is not trimmed, so a
// single space counts as something to find.
void FindDialog::okPressed()
{
    if (Text1->text().isEmpty()) {
        Text1->setFocus();
        return;
    }
    accept();
}

bool FindDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                okPressed();
                // Stops the key here, so neither the text box nor the dialog handles it a second
                // time.
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            // After the box's own focus handling, which may place the cursor.
            QTimer::singleShot(0, Text1, [box = Text1] {
                // The focus may have moved on before the timer fires.
                if (box->hasFocus())
                    box->selectAll();
            });
            Text1->selectAll();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FindDialog::showEvent(QShowEvent *event)
{
    // Centred only on the first showing; later ones keep the place the user moved it to.
    if (!m_placed) {
        centreOnScreen();
        m_placed = true;
    }
    QDialog::showEvent(event);
    Text1->setFocus();
    Text1->selectAll();
}

void FindDialog::centreOnScreen()
{
    const QScreen *display = screen();
    if (!display)
        return;
    const QRect area = display->availableGeometry();
    // The area's own origin is added because a second screen need not start at 0. An area of 1920
    // by 1040 at 0,0 and a frame of 300 by 135 give 810,452.
    move(area.x() + (area.width() - frameGeometry().width()) / 2,
         area.y() + (area.height() - frameGeometry().height()) / 2);
}
