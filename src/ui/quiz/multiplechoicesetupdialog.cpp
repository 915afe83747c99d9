/*
 * Builds the set-up dialog for the quiz mode SelectDefinition on top of SetupDialog, adding a
 * check box and a scroll bar with its labels. The dialog has two heights, and the added controls
 * sit below the collapsed one, so growing the dialog reveals them. The quiz controller calls
 * prepare before each showing and reads the getters once the dialog is accepted.
 */
#include "ui/quiz/multiplechoicesetupdialog.h"

#include "ui/quiz/distributionscrollbar.h"

#include "core/database/termdatabase.h"
#include "ui/platform/accessiblenames.h"
#include "ui/platform/contexthelp.h"
#include "ui/platform/formcontrols.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

MultipleChoiceSetupDialog::MultipleChoiceSetupDialog(TermDatabase &database, Session &session,
                                                     ClassListModel &classLists,
                                                     ClassCombinationChooser &combination, QWidget *parent)
    : SetupDialog(database, session, classLists, combination, {QuizMode::SelectDefinition}, "frm_Multi2", "Label4",
                  u"Quiz by Class:"_s, Width, parent)
{
    setWindowTitle(u"Multiple Choice Quiz"_s);
    ContextHelp::setContextNumber(this, HelpContext);

    Check3 = new QCheckBox(u"Exhaustively Quiz DataBase"_s, this);
    Check3->setObjectName(u"Check3"_s);
    Label5 = FormControls::label(this, "Label5", u"Distribution of Question Type:"_s);
    Label6 = FormControls::label(this, "Label6");
    Label7 = FormControls::label(this, "Label7");
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    HScroll1 = new DistributionScrollBar(Label6, Label7, this);
    HScroll1->setObjectName(u"HScroll1"_s);
    AccessibleNames::labelField(Label5, HScroll1);

    placeSharedControls(160);
    // A margin of 12 on each side: 285 - 24 = 261.
    const int inner = Width - 24;
    Check3->setGeometry(12, 214, inner, 20);
    Label5->setGeometry(12, 242, inner, 17);
    HScroll1->setGeometry(12, 262, inner, 17);
    Label6->setGeometry(12, 285, inner / 2, 17);
    // The second label takes what integer halving leaves over: 261 / 2 = 130, so it starts at 142
    // and is 131 wide, with no gap between the two.
    Label7->setGeometry(12 + inner / 2, 285, inner - inner / 2, 17);
    setClientHeight(CollapsedHeight);

    connect(Command3, &QPushButton::clicked, this, &MultipleChoiceSetupDialog::toggleOptions);
}

void MultipleChoiceSetupDialog::prepare()
{
    // Only the class choice and the height are reset; the check box and the scroll bar keep what
    // the user last set.
    copyReviewClassChoice();
    setClientHeight(CollapsedHeight);
}

bool MultipleChoiceSetupDialog::exhaustive() const
{
    return Check3->isChecked();
}

int MultipleChoiceSetupDialog::distribution() const
{
    return HScroll1->value();
}

void MultipleChoiceSetupDialog::toggleOptions()
{
    // The state is read from the dialog's height rather than a flag, so the height must change
    // only through setClientHeight for this to stay right.
    setClientHeight(isExpanded() ? CollapsedHeight : ExpandedHeight);
}
