/*
 * Builds the controls that the quiz set-up dialogs have in common and answers the caller's
 * questions about them. The constructor creates and connects the controls but gives them no
 * geometry; a derived dialog has to call placeSharedControls and setClientHeight for that.
 * Everything about classes is forwarded to a QuizClassList, which works on the combo box, labels
 * and size box created here. showDueOnlyOption later pushes the lower part of the dialog down by
 * one row, and m_extraHeight makes later height changes keep room for it.
 */
#include "ui/quiz/setupdialog.h"

#include "ui/quiz/quizclasslist.h"
#include "ui/quiz/quizsizebox.h"

#include "ui/platform/accessiblenames.h"
#include "ui/platform/formcontrols.h"
#include "ui/platform/windowplacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

SetupDialog::SetupDialog(TermDatabase &database, Session &session, ClassListModel &classLists,
                         ClassCombinationChooser &combination, QList<QuizMode> servedModes, const char *objectName, const char *classLabelName,
                         const QString &classLabelText, int width, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_width(width)
{
    setObjectName(QLatin1StringView(objectName));
    setFont(FormControls::formFont(true));

    Label1 = FormControls::label(this, "Label1", u"Number of Terms Available:"_s);
    Label2 = FormControls::label(this, "Label2", u"0"_s);
    Label3 = FormControls::label(this, "Label3", u"Desired Quiz Size:"_s);
    Text1 = new QuizSizeBox(this);
    Text1->setObjectName(u"Text1"_s);
    Check1 = new QCheckBox(u"Correct Wrong Answers"_s, this);
    Check1->setObjectName(u"Check1"_s);
    Check1->setChecked(true);
    m_dueOnlyBox = new QCheckBox(u"Only Terms Due for Review"_s, this);
    m_dueOnlyBox->setObjectName(u"chk_DueOnly"_s);
    m_dueOnlyBox->hide();
    m_classLabel = FormControls::label(this, classLabelName, classLabelText);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(u"Combo1"_s);
    Combo1->setEditable(false);
    Command1 = FormControls::button(this, "Command1", u"OK"_s);
    Command2 = FormControls::button(this, "Command2", u"Cancel"_s);
    Command3 = FormControls::button(this, "Command3", u"Options..."_s);
    AccessibleNames::labelField(Label3, Text1);
    AccessibleNames::labelField(m_classLabel, Combo1);

    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    // Going through click() makes Enter follow the same path as the mouse, so it does nothing
    // while OK is disabled.
    connect(Text1, &QuizSizeBox::enterPressed, Command1, &QPushButton::click);

    // Created last, because it is handed the combo box, both labels and the size box, which must
    // exist by then.
    m_classList = new QuizClassList(database, session, classLists, combination, std::move(servedModes), Combo1, m_classLabel,
                                    Label2, Text1, this);
}

void SetupDialog::placeSharedControls(int buttonsTop)
{
    // Leaves a margin of 12 on each side. With a width of 324, inner is 300, and the right column
    // starts at 206, is 106 wide and ends at 312, level with the full-width controls.
    const int inner = m_width - 24;
    Label1->setGeometry(12, 14, 190, 17);
    Label2->setGeometry(206, 14, inner - 194, 17);
    Label3->setGeometry(12, 42, 190, 17);
    Text1->setGeometry(206, 39, inner - 194, 23);
    Check1->setGeometry(12, 70, inner, 20);
    m_classLabel->setGeometry(12, 98, inner, 17);
    Combo1->setGeometry(12, 117, inner, 25);
    m_buttonsTop = buttonsTop;
    // Two gaps of 8 separate the buttons, and the last one takes what the division drops: for an
    // inner width of 300 the widths are 94, 94 and 96.
    const int buttonWidth = (inner - 16) / 3;
    Command1->setGeometry(12, buttonsTop, buttonWidth, 27);
    Command2->setGeometry(12 + buttonWidth + 8, buttonsTop, buttonWidth, 27);
    Command3->setGeometry(12 + 2 * (buttonWidth + 8), buttonsTop, inner - 2 * (buttonWidth + 8), 27);
}

void SetupDialog::showDueOnlyOption()
{
    // A second call would move the controls down again. placeSharedControls must have run before
    // the first one, since m_buttonsTop is the line from which controls move.
    if (!m_dueOnlyBox->isHidden())
        return;
    constexpr int RowHeight = 26;
    // Everything from the buttons down moves one row lower.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // This includes the direct children a derived dialog has added below the buttons; deeper
        // children move with their parents. With the buttons at 150, they go to 176 and the new
        // row takes 150.
        if (child != m_dueOnlyBox && child->y() >= m_buttonsTop)
            child->move(child->x(), child->y() + RowHeight);
    }
    m_dueOnlyBox->setGeometry(12, m_buttonsTop, m_width - 24, 20);
    m_dueOnlyBox->show();
    m_extraHeight = RowHeight;
    setFixedSize(m_width, height() + RowHeight);
}

bool SetupDialog::dueTermsOnly() const
{
    // isHidden() tells whether the option was ever offered; isVisible() would also be false
    // whenever the dialog itself is closed, which is when a caller may read the answer.
    return !m_dueOnlyBox->isHidden() && m_dueOnlyBox->isChecked();
}

void SetupDialog::setClientHeight(int height)
{
    setFixedSize(m_width, height + m_extraHeight);
    WindowPlacement::centreOnScreen(*this);
}

void SetupDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    WindowPlacement::centreOnScreen(*this);
    // Selecting explicitly covers the case where the box already has the focus and so gets no
    // focus event.
    Text1->setFocus();
    Text1->selectAll();
}

void SetupDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter presses only the button that has the focus or, in the size box, OK.
    if (!FormControls::pressFocusedButton(*this, *event))
        QDialog::keyPressEvent(event);
}

void SetupDialog::copyReviewClassChoice()
{
    m_classList->copyReviewClassChoice();
}

int SetupDialog::availableCount() const
{
    return m_classList->availableCount();
}

QString SetupDialog::sizeText() const
{
    // Returned as typed: an empty box gives an empty string, and turning it into a number is left
    // to the caller.
    return Text1->text();
}

void SetupDialog::setSize(int size)
{
    Text1->setText(QString::number(size));
}

ClassChoice SetupDialog::classChoice() const
{
    return m_classList->classChoice();
}

QStringList SetupDialog::classCombination() const
{
    return m_classList->classCombination();
}

bool SetupDialog::correctWrongAnswers() const
{
    return Check1->isChecked();
}
