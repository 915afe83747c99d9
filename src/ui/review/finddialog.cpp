#include "ui/review/finddialog.h"

#include "ui/platform/accessiblenames.h"
#include "ui/platform/contexthelp.h"
#include "ui/platform/formcontrols.h"
#include "ui/platform/windowplacement.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

    Label1 = FormControls::label(this, "Label1", u"Enter Text To Find:"_s);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(u"Text1"_s);
    AccessibleNames::labelField(Label1, Text1);
    Check1 = new QCheckBox(u"Make Search Case Sensitive"_s, this);
    Check1->setObjectName(u"Check1"_s);
    // Enter belongs to the text box alone; the buttons are pressed by click or space.
    Command1 = FormControls::button(this, "Command1", u"OK"_s);
    Command2 = FormControls::button(this, "Command2", u"Cancel"_s);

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
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            // After the box's own focus handling, which may place the cursor.
            QTimer::singleShot(0, Text1, [box = Text1] {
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
    if (!m_placed) {
        WindowPlacement::centreOnScreen(*this);
        m_placed = true;
    }
    QDialog::showEvent(event);
    Text1->setFocus();
    Text1->selectAll();
}
