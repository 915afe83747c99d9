/*
 * Collects the settings for a test file: size, classes, exhaustive quizzing, the mix of question
 * types and the PDF option. It writes no file itself: the caller runs prepare() before showing it
 * and reads the getters after OK. A QuizClassList works on the class box, the labels and the size
 * box it is given, and supplies the class choice and the number available. OK passes through
 * acceptSize(), so the size is clamped before the dialog closes.
 */
#include "ui/documents/testfiledialog.h"

#include "ui/documents/pdfcopy.h"
#include "core/documents/testfile.h"

#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "ui/platform/accessiblenames.h"
#include "ui/platform/contexthelp.h"
#include "ui/platform/formcontrols.h"
#include "ui/platform/windowplacement.h"
#include "core/platform/helpengine.h"
#include "ui/quiz/distributionscrollbar.h"
#include "ui/quiz/quizclasslist.h"
#include "ui/quiz/quizsizebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

// The window flags ask for a title bar but name no close button, so Cancel is the visible way out
// without a test.
TestFileDialog::TestFileDialog(TermDatabase &database, Session &session, ClassListModel &classLists,
                               ClassCombinationChooser &combination, HelpEngine &help, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint)
    , m_help(help)
{
    setObjectName(u"frm_tfil"_s);
    setWindowTitle(u"Generate Test File..."_s);
    ContextHelp::setContextNumber(this, HelpContext);

    Label1 = FormControls::label(this, "Label1", u"Test File Name:"_s);
    Label2 = FormControls::label(this, "Label2");
    Label3 = FormControls::label(this, "Label3", u"Test File Path:"_s);
    Label4 = FormControls::label(this, "Label4");
    // A deep folder takes two lines.
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label5 = FormControls::label(this, "Label5", u"Number of Terms Available:"_s);
    Label6 = FormControls::label(this, "Label6", u"0"_s);
    Label7 = FormControls::label(this, "Label7", u"Test Size (Questions):"_s);
    Text1 = new QuizSizeBox(this);
    Text1->setObjectName(u"Text1"_s);
    Label8 = FormControls::label(this, "Label8", u"Quiz by Class:"_s);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(u"Combo1"_s);
    Combo1->setEditable(false);
    Check1 = new QCheckBox(u"Exhaustive Quizzing"_s, this);
    Check1->setObjectName(u"Check1"_s);
    // Qt's tab order follows the order of creation, so making the box here puts it between Check1
    // and HScroll1, as on the screen.
    m_alsoSaveAsPdf = PdfCopy::checkBox(this);
    Label9 = FormControls::label(this, "Label9", u"Distribution of Question Type:"_s);
    Label10 = FormControls::label(this, "Label10");
    Label11 = FormControls::label(this, "Label11");
    Label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The scroll bar is handed Label10 and Label11, so both have to exist before it.
    HScroll1 = new DistributionScrollBar(Label10, Label11, this);
    HScroll1->setObjectName(u"HScroll1"_s);
    AccessibleNames::labelField(Label7, Text1);
    AccessibleNames::labelField(Label8, Combo1);
    AccessibleNames::labelField(Label9, HScroll1);
    Command1 = FormControls::button(this, "Command1", u"OK"_s);
    Command2 = FormControls::button(this, "Command2", u"Cancel"_s);
    Command4 = FormControls::button(this, "Command4", u"Help"_s);

    // The width between margins of 12 on each side: 310 - 24 = 286.
    const int inner = Width - 24;
    Label1->setGeometry(12, 12, 104, 17);
    Label2->setGeometry(120, 12, inner - 108, 17);
    Label3->setGeometry(12, 34, 104, 17);
    Label4->setGeometry(120, 34, inner - 108, 34);
    Label5->setGeometry(12, 80, 190, 17);
    Label6->setGeometry(206, 80, inner - 194, 17);
    Label7->setGeometry(12, 108, 190, 17);
    Text1->setGeometry(206, 105, inner - 194, 23);
    Label8->setGeometry(12, 138, inner, 17);
    Combo1->setGeometry(12, 157, inner, 25);
    // The PDF box shares the row of "Exhaustive Quizzing", whose caption leaves half of it free.
    Check1->setGeometry(12, 192, inner / 2, 20);
    // The right half takes what the division leaves, so an odd width would lose no pixel. With 286
    // both halves are 143 wide.
    m_alsoSaveAsPdf->setGeometry(12 + inner / 2, 192, inner - inner / 2, 20);
    Label9->setGeometry(12, 222, inner, 17);
    HScroll1->setGeometry(12, 242, inner, 17);
    Label10->setGeometry(12, 262, inner / 2, 17);
    Label11->setGeometry(12 + inner / 2, 262, inner - inner / 2, 17);
    // Two gaps of 8 separate three buttons: (286 - 16) / 3 = 90, which puts them at 12, 110 and
    // 208. The last takes the remaining width, here also 90, and ends at 298, flush with the
    // fields above.
    const int buttonWidth = (inner - 16) / 3;
    Command1->setGeometry(12, 290, buttonWidth, 27);
    Command2->setGeometry(12 + buttonWidth + 8, 290, buttonWidth, 27);
    Command4->setGeometry(12 + 2 * (buttonWidth + 8), 290, inner - 2 * (buttonWidth + 8), 27);
    setFixedSize(Width, Height);

    // Made after the widgets it is given, since it receives their pointers as they are at this
    // moment.
    m_classList = new QuizClassList(database, session, classLists, combination, {QuizMode::TestFile}, Combo1,
                                    Label8, Label6, Text1, this);

    connect(Command1, &QPushButton::clicked, this, &TestFileDialog::acceptSize);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command4, &QPushButton::clicked, this, [this] { m_help.showContext(HelpContext); });
    // Enter in the size box clicks OK, so it takes the same path through acceptSize() as the
    // mouse.
    connect(Text1, &QuizSizeBox::enterPressed, Command1, &QPushButton::click);
}

// Call this before each showing. It replaces the location and clears "Exhaustive Quizzing", but
// does not itself touch the scroll bar or the PDF box.
void TestFileDialog::prepare(const DocumentFile::Location &location)
{
    Label2->setText(location.fileName);
    Label4->setText(location.folder);
    m_classList->copyReviewClassChoice();
    Check1->setChecked(false);
}

int TestFileDialog::availableCount() const
{
    return m_classList->availableCount();
}

int TestFileDialog::testSize() const
{
    // Text that is not a number reads as 0. After OK the box holds the number acceptSize() put
    // there.
    return Text1->text().toInt();
}

ClassChoice TestFileDialog::classChoice() const
{
    return m_classList->classChoice();
}

QStringList TestFileDialog::classCombination() const
{
    return m_classList->classCombination();
}

bool TestFileDialog::exhaustive() const
{
    return Check1->isChecked();
}

int TestFileDialog::distribution() const
{
    return HScroll1->value();
}

bool TestFileDialog::alsoSaveAsPdf() const
{
    return m_alsoSaveAsPdf->isChecked();
}

void TestFileDialog::acceptSize()
{
    // The limit depends on the terms available and on "Exhaustive Quizzing". The result goes back
    // into the box before accept(), because testSize() reads the box and the caller asks for it
    // once the dialog has closed.
    Text1->setText(QString::number(TestFile::clampSize(Text1->text(), availableCount(), exhaustive())));
    accept();
}

void TestFileDialog::focusSizeBox()
{
    // With the old size selected, the first digit typed replaces it.
    Text1->setFocus();
    Text1->selectAll();
}

bool TestFileDialog::event(QEvent *event)
{
    // Back from the class combination dialog, or from another window, the size box has the
    // focus again.
    if (event->type() == QEvent::WindowActivate)
        focusSizeBox();
    // The event still has to go on to QDialog, which dispatches showEvent() and keyPressEvent()
    // among others.
    return QDialog::event(event);
}

void TestFileDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs at each showing, ahead of the early return, while the centring below is done for the
    // first one alone.
    focusSizeBox();
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    WindowPlacement::centreOnScreen(*this);
}

// QDialog on its own would let Enter click a default button. It therefore sees only the keys that
// pressFocusedButton() reports as not handled.
void TestFileDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter presses only the button that has the focus or, in the size box, OK.
    if (!FormControls::pressFocusedButton(*this, *event))
        QDialog::keyPressEvent(event);
}
