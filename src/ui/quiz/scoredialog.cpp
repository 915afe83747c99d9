/*
 * Lays out a quiz result window once, in the constructor, at fixed pixel positions, and refills it
 * for each quiz through showResults. The missed terms sit to the right of the narrow width, so
 * "Details..." only widens or narrows the window and no control is shown or hidden. The width
 * itself is the only record of which state the dialog is in. Width changes therefore all go
 * through setDialogWidth, which also centres the window again.
 */
#include "ui/quiz/scoredialog.h"

#include "core/quiz/quizmessages.h"
#include "core/quiz/quizscore.h"

#include "ui/platform/accessiblenames.h"
#include "ui/platform/contexthelp.h"
#include "core/platform/screentext.h"
#include "ui/platform/formcontrols.h"
#include "ui/platform/windowplacement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

// CustomizeWindowHint with only the title hint gives a title bar without a close button.
ScoreDialog::ScoreDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(u"frm_Score"_s);
    ContextHelp::setContextNumber(this, HelpContext);
    setWindowTitle(u"Quiz Results..."_s);
    setFont(FormControls::formFont(true));

    Label4 = FormControls::label(this, "Label4", u"Total:"_s);
    Label6 = FormControls::label(this, "Label6");
    Label6->setFont(FormControls::formFont(true, 9.75));
    Label1 = FormControls::label(this, "Label1", u"Correct:"_s);
    Label7 = FormControls::label(this, "Label7");
    Label2 = FormControls::label(this, "Label2", u"Incorrect:"_s);
    Label8 = FormControls::label(this, "Label8");
    Label3 = FormControls::label(this, "Label3", u"Score:"_s);
    Label9 = FormControls::label(this, "Label9");
    Label9->setFont(FormControls::formFont(true, 12));
    Label10 = FormControls::label(this, "Label10", u"Grade:"_s);
    Label11 = FormControls::label(this, "Label11");
    Label11->setFont(FormControls::formFont(true, 12));
    Label5 = FormControls::label(this, "Label5", u"Terms Missed:"_s);
    List1 = new QListWidget(this);
    List1->setObjectName(u"List1"_s);
    AccessibleNames::labelField(Label5, List1);
    Command1 = new QPushButton(u"OK"_s, this);
    Command1->setObjectName(u"Command1"_s);
    Command2 = new QPushButton(u"Details..."_s, this);
    Command2->setObjectName(u"Command2"_s);
    // Enter closes the dialog even while "Details..." has the focus: without autoDefault that
    // button leaves Enter to the default one, and Space still presses it.
    Command1->setDefault(true);
    Command2->setAutoDefault(false);

    Label4->setGeometry(12, 12, 72, 19);
    Label6->setGeometry(86, 12, 124, 19);
    Label1->setGeometry(12, 38, 72, 17);
    Label7->setGeometry(86, 38, 124, 17);
    Label2->setGeometry(12, 58, 72, 17);
    Label8->setGeometry(86, 58, 124, 17);
    Label3->setGeometry(12, 82, 72, 24);
    Label9->setGeometry(86, 82, 124, 24);
    Label10->setGeometry(12, 110, 72, 24);
    Label11->setGeometry(86, 110, 124, 24);
    Command1->setGeometry(12, 150, 90, 27);
    Command2->setGeometry(110, 150, 92, 27);
    // The hidden column starts at 214 + 8 = 222 and is 401 - 214 - 20 = 167 wide, so it ends at
    // 389 and keeps a margin of 12 in the wide dialog.
    Label5->setGeometry(NarrowWidth + 8, 12, WideWidth - NarrowWidth - 20, 17);
    List1->setGeometry(NarrowWidth + 8, 32, WideWidth - NarrowWidth - 20, 145);
    setDialogWidth(NarrowWidth);

    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &ScoreDialog::toggleDetails);
}

void ScoreDialog::showResults(int right, int wrong, const QStringList &missedTerms)
{
    Label6->setText(QuizMessages::questionsLabel(right + wrong));
    Label7->setText(QString::number(right));
    Label8->setText(QString::number(wrong));
    Label9->setText(finalScoreLabel(right, wrong));
    Label11->setText(finalGradeLabel(right, wrong));
    // The dialog can be filled more than once; without this the terms of the previous quiz would
    // stay in the list.
    List1->clear();
    for (const QString &term : missedTerms)
        List1->addItem(ScreenText::cut(term));
    setDialogWidth(NarrowWidth);
}

void ScoreDialog::keyPressEvent(QKeyEvent *event)
{
    // No control box and no Cancel: Escape leaves the dialog open.
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own handler would turn Escape into reject().
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ScoreDialog::toggleDetails()
{
    setDialogWidth(isWide() ? NarrowWidth : WideWidth);
}

void ScoreDialog::setDialogWidth(int width)
{
    // The fixed size keeps the user from dragging the window to a width that is neither of the
    // two, which isWide() relies on.
    setFixedSize(width, DialogHeight);
    WindowPlacement::centreOnScreen(*this);
}
