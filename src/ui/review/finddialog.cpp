/*
 * Builds the search dialog with fixed positions and hands out what was entered; it runs no search
 * itself. A click on OK and Enter in the text box both lead to okPressed, which accepts only when
 * there is a text, while Cancel rejects. The caller reads searchText and caseSensitive afterwards,
 * which works on the hidden dialog too because the controls keep their contents. Each showing puts
 * the focus in the box with the old text selected, so typing replaces it.
 */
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

    m_promptLabel = FormControls::label(this, "Label1", u"Enter Text To Find:"_s);
    m_searchBox = new QLineEdit(this);
    m_searchBox->setObjectName(u"Text1"_s);
    AccessibleNames::labelField(m_promptLabel, m_searchBox);
    m_caseSensitiveBox = new QCheckBox(u"Make Search Case Sensitive"_s, this);
    m_caseSensitiveBox->setObjectName(u"Check1"_s);
    // Enter belongs to the text box alone; the buttons are pressed by click or space.
    m_okButton = FormControls::button(this, "Command1", u"OK"_s);
    m_cancelButton = FormControls::button(this, "Command2", u"Cancel"_s);

    m_promptLabel->setGeometry(12, 12, 276, 17);
    m_searchBox->setGeometry(12, 32, 276, 24);
    m_caseSensitiveBox->setGeometry(12, 64, 276, 20);
    m_okButton->setGeometry(64, 96, 80, 27);
    m_cancelButton->setGeometry(156, 96, 80, 27);
    setFixedSize(300, 135);

    // The filter lets this dialog see the box's Enter key and focus changes before the box does.
    m_searchBox->installEventFilter(this);
    connect(m_okButton, &QPushButton::clicked, this, &FindDialog::okPressed);
    connect(m_cancelButton, &QPushButton::clicked, this, &FindDialog::reject);
}

QString FindDialog::searchText() const
{
    return m_searchBox->text();
}

bool FindDialog::caseSensitive() const
{
    return m_caseSensitiveBox->isChecked();
}

// Nothing is trimmed, so a single blank counts as a text and closes the dialog.
void FindDialog::okPressed()
{
    if (m_searchBox->text().isEmpty()) {
        m_searchBox->setFocus();
        return;
    }
    accept();
}

bool FindDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_searchBox) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                okPressed();
                // Swallowed, so that QDialog's own handling of Enter does not press a button as
                // well.
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            // After the box's own focus handling, which may place the cursor.
            QTimer::singleShot(0, m_searchBox, [box = m_searchBox] {
                // The focus may have moved on before the timer fires. With the box as context
                // object, the call is dropped if the box is destroyed first.
                if (box->hasFocus())
                    box->selectAll();
            });
            m_searchBox->selectAll();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FindDialog::showEvent(QShowEvent *event)
{
    // Centred only on the first showing; later ones leave the dialog where the user moved it.
    if (!m_placed) {
        WindowPlacement::centreOnScreen(*this);
        m_placed = true;
    }
    QDialog::showEvent(event);
    m_searchBox->setFocus();
    m_searchBox->selectAll();
}
