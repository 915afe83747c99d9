/*
 * Builds one set-up dialog that serves two quiz modes, FillIn and SelectTerm, and reshapes it for
 * each. The constructor creates and places the controls once; prepare must then run before each
 * showing to pick the mode's options, close up the layout and collapse the option area. The check
 * boxes and the hint count hold the answers that the getters hand to the quiz controller. Clicking
 * the class box is also reported outside at once, through showClassChosen.
 */
#include "ui/quiz/quizsetupdialog.h"

#include "core/quiz/quizmessages.h"
#include "ui/quiz/quizsizebox.h"

#include "core/database/termdatabase.h"
#include "ui/platform/contexthelp.h"
#include "ui/platform/formcontrols.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

QuizSetupDialog::QuizSetupDialog(TermDatabase &database, Session &session, ClassListModel &classLists,
                                 ClassCombinationChooser &combination, QWidget *parent)
    : SetupDialog(database, session, classLists, combination, {QuizMode::FillIn, QuizMode::SelectTerm}, "frm_Size1",
                  "Label6", u"Quiz By Class:"_s, Width, parent)
{
    ContextHelp::setContextNumber(this, HelpContext);
    Check6 = new QCheckBox(u"Choose Answers From Same Class"_s, this);
    Check6->setObjectName(u"Check6"_s);
    Check6->setChecked(true);
    // Two lines, as the caption is wider than the dialog.
    m_forgivingAnswers = new QCheckBox(u"Forgive Accents, Punctuation\nand Small Typos"_s, this);
    m_forgivingAnswers->setObjectName(u"ForgivingAnswers"_s);
    m_forgivingAnswers->setAccessibleName(u"Forgive Accents, Punctuation and Small Typos"_s);
    Check2 = new QCheckBox(u"Show Entire Definition"_s, this);
    Check2->setObjectName(u"Check2"_s);
    Check2->setChecked(true);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(u"Frame1"_s);
    Check3 = new QCheckBox(u"Show Class (1st Fact)"_s, Frame1);
    Check3->setObjectName(u"Check3"_s);
    Check3->setChecked(true);
    Label4 = FormControls::label(Frame1, "Label4", QuizMessages::hintFactLabel(m_hintFactCount));
    Label5 = FormControls::label(Frame1, "Label5", u"other fact(s)"_s);
    Command5 = new QPushButton(u"-"_s, Frame1);
    Command5->setObjectName(u"Command5"_s);
    Command4 = new QPushButton(u"+"_s, Frame1);
    Command4->setObjectName(u"Command4"_s);
    Command5->setAccessibleName(u"Fewer facts"_s);
    Command4->setAccessibleName(u"More facts"_s);
    for (QPushButton *button : {Command4, Command5}) {
        // Push buttons in a dialog are auto-default unless told otherwise, so Enter could press
        // plus or minus instead of the dialog's main button.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // The partial-definition options apply only while the whole definition is not shown.
    Frame1->setEnabled(!Check2->isChecked());

    placeSharedControls(152);
    const int inner = Width - 24;
    Check6->setGeometry(12, 194, inner, 20);
    // Shares its place with Check6, since prepare shows only one of the two. It starts 4 higher
    // and is 34 high, ending at 224.
    m_forgivingAnswers->setGeometry(12, 190, inner, 34);
    Check2->setGeometry(12, 218, inner, 20);
    Frame1->setGeometry(12, 244, inner, 96);
    Check3->setGeometry(10, 14, inner - 20, 20);
    Label4->setGeometry(10, 44, inner - 90, 17);
    // Inside the frame, 257 wide, minus runs from 185 to 213 and plus from 219 to 247, leaving 10
    // at the right edge.
    Command5->setGeometry(inner - 72, 40, 28, 25);
    Command4->setGeometry(inner - 38, 40, 28, 25);
    Label5->setGeometry(10, 66, inner - 90, 17);
    setClientHeight(CollapsedHeight);

    connect(Command3, &QPushButton::clicked, this, &QuizSetupDialog::toggleOptions);
    connect(Command4, &QPushButton::clicked, this, [this] { changeHintFactCount(+1); });
    connect(Command5, &QPushButton::clicked, this, [this] { changeHintFactCount(-1); });
    connect(Check2, &QCheckBox::clicked, this, &QuizSetupDialog::entireDefinitionClicked);
    connect(Check3, &QCheckBox::clicked, this, &QuizSetupDialog::showClassClicked);
}

void QuizSetupDialog::prepare(QuizMode quizMode, bool subcategoryFilterActive)
{
    const bool selectTerm = quizMode == QuizMode::SelectTerm;
    setWindowTitle(selectTerm ? u"Multiple choice quiz..."_s : u"Fill in the blank quiz..."_s);
    // Exactly one of these two options is visible in either mode.
    Check6->setVisible(selectTerm);
    m_forgivingAnswers->setVisible(!selectTerm);
    // The fill-in option takes two lines where the select-term option takes one; the options
    // start below the buttons, wherever "Only Terms Due for Review" has put them.
    const int optionsTop = Check6->y();
    // With Check6 at 194, select term puts this box at 218 and the frame at 244; fill in puts them
    // at 226 and 250, clear of the two-line option that ends at 224. The positions are worked out
    // from Check6 each time, so repeated calls do not add up.
    Check2->move(12, optionsTop + (selectTerm ? 24 : 32));
    Frame1->move(12, optionsTop + (selectTerm ? 50 : 56));
    // Under the subcategory filter the quiz shows every fact the filter lets through.
    if (subcategoryFilterActive) {
        Check2->setChecked(true);
        // Locked as well as checked, so the user cannot ask for a partial definition. When the
        // filter is off the box is only unlocked and stays checked until the user clears it.
        Check2->setEnabled(false);
    } else {
        Check2->setEnabled(true);
    }
    // setChecked does not emit clicked, so the frame's enabled state has to be brought in line by
    // hand.
    entireDefinitionClicked();
    // The flag and the height are separate state and must change together, here and in
    // toggleOptions; otherwise the next click on the options button would go the wrong way.
    m_optionsExpanded = false;
    setClientHeight(CollapsedHeight);
    copyReviewClassChoice();
}

bool QuizSetupDialog::showEntireDefinition() const
{
    return Check2->isChecked();
}

bool QuizSetupDialog::showClassFirst() const
{
    return Check3->isChecked();
}

bool QuizSetupDialog::sameClassAnswers() const
{
    return Check6->isChecked();
}

bool QuizSetupDialog::forgivingAnswers() const
{
    return m_forgivingAnswers->isChecked();
}

void QuizSetupDialog::setForgivingAnswers(bool forgiving)
{
    // Sets the box without any signal to the outside; the controller uses it to bring in the
    // stored setting.
    m_forgivingAnswers->setChecked(forgiving);
}

void QuizSetupDialog::toggleOptions()
{
    if (!m_optionsExpanded) {
        m_optionsExpanded = true;
        setClientHeight(ExpandedHeight);
    } else {
        m_optionsExpanded = false;
        setClientHeight(CollapsedHeight);
        // Closing the options returns the keyboard to Text1, so focus does not stay in the part
        // just closed.
        Text1->setFocus();
    }
}

void QuizSetupDialog::changeHintFactCount(int change)
{
    // Minus at 1 gives 0, which is raised back to 1, so the label and the getter show at least one
    // fact.
    m_hintFactCount = qMax(1, m_hintFactCount + change);
    Label4->setText(QuizMessages::hintFactLabel(m_hintFactCount));
}

void QuizSetupDialog::entireDefinitionClicked()
{
    // Disabling the group box disables the controls inside it too, but their values remain and can
    // still be read.
    Frame1->setEnabled(!Check2->isChecked());
}

void QuizSetupDialog::showClassClicked()
{
    // Reached only by a user's click, so checking the box in the constructor does not change the
    // review's setting.
    emit showClassChosen(Check3->isChecked());
}
