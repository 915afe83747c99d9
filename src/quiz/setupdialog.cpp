/*
 * Builds the controls for choosing a quiz's size and class, keeps the count of available terms in
 * step with the class list, and hands the choices out through small getters. A choice in Combo1
 * goes through classChosen to fillCounts, which writes the count both to Label2 and to the size
 * box. Label2's text is the only place the count is kept. The constructor places nothing:
 * placeSharedControls and setClientHeight do that. The combination of classes is not held here
 * either but read from the review window's own dialog.
 */
#include "setupdialog.h"

#include "quizorder.h"
#include "quizsizebox.h"

#include "database/termdatabase.h"
#include "platform/dialogs.h"
#include "review/classcombinationdialog.h"
#include "review/reviewwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

SetupDialog::SetupDialog(TermDatabase &database, ReviewWindow &window, Dialogs &dialogs,
                         QList<qint16> servedModes, const char *objectName, const char *classLabelName,
                         const QString &classLabelText, int width, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_database(database)
    , m_window(window)
    , m_dialogs(dialogs)
    , m_servedModes(std::move(servedModes))
    , m_width(width)
{
    setObjectName(QLatin1StringView(objectName));
    QFont dialogFont = QApplication::font();
    dialogFont.setStyleHint(QFont::SansSerif);
    dialogFont.setPointSizeF(8.25);
    dialogFont.setBold(true);
    setFont(dialogFont);

    const auto makeLabel = [this](const char *name, const QString &text) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1StringView(name));
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    const auto makeButton = [this](const char *name, const QString &text) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QLatin1StringView(name));
        // Enter presses only the button that has the focus (keyPressEvent) or, in the size
        // box, OK.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    };

    Label1 = makeLabel("Label1", u"Number of Terms Available:"_s);
    Label2 = makeLabel("Label2", u"0"_s);
    Label3 = makeLabel("Label3", u"Desired Quiz Size:"_s);
    Text1 = new QuizSizeBox(this);
    Text1->setObjectName(u"Text1"_s);
    Check1 = new QCheckBox(u"Correct Wrong Answers"_s, this);
    Check1->setObjectName(u"Check1"_s);
    Check1->setChecked(true);
    m_classLabel = makeLabel(classLabelName, classLabelText);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(u"Combo1"_s);
    Combo1->setEditable(false);
    Command1 = makeButton("Command1", u"OK"_s);
    Command2 = makeButton("Command2", u"Cancel"_s);
    Command3 = makeButton("Command3", u"Options..."_s);

    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Text1, &QuizSizeBox::enterPressed, Command1, &QPushButton::click);
    // activated is emitted only for a choice by the user, also when the same entry is chosen
    // again, so the combination can be reopened. Changes made in code do not reach classChosen and
    // must call fillCounts themselves.
    connect(Combo1, &QComboBox::activated, this, &SetupDialog::classChosen);

    // Comes last because the callback uses Combo1, Label2 and Text1, which must exist by then. It
    // captures this, so it must not run once the dialog is gone.
    m_window.addClassList(Combo1, m_classLabel, [this] { fillCounts(); });
}

void SetupDialog::placeSharedControls(int buttonsTop)
{
    // Leaves 12 pixels free on the left and right. The fields starting at 206 are inner - 194
    // wide, so they end at the same right edge as the full-width controls.
    const int inner = m_width - 24;
    Label1->setGeometry(12, 14, 190, 17);
    Label2->setGeometry(206, 14, inner - 194, 17);
    Label3->setGeometry(12, 42, 190, 17);
    Text1->setGeometry(206, 39, inner - 194, 23);
    Check1->setGeometry(12, 70, inner, 20);
    m_classLabel->setGeometry(12, 98, inner, 17);
    Combo1->setGeometry(12, 117, inner, 25);
    // Two gaps of 8 separate three buttons. The division drops the remainder and the third button
    // takes it up: a width of 324 gives inner 300, two buttons of 94 and a last one of 96, ending
    // at 312.
    const int buttonWidth = (inner - 16) / 3;
    Command1->setGeometry(12, buttonsTop, buttonWidth, 27);
    Command2->setGeometry(12 + buttonWidth + 8, buttonsTop, buttonWidth, 27);
    Command3->setGeometry(12 + 2 * (buttonWidth + 8), buttonsTop, inner - 2 * (buttonWidth + 8), 27);
}

// The size is fixed first because centring works from the frame's current size.
void SetupDialog::setClientHeight(int height)
{
    setFixedSize(m_width, height);
    centreOnScreen();
}

// Uses the parent's screen, so the dialog opens on the same display as its parent, and its own
// screen only without a parent.
void SetupDialog::centreOnScreen()
{
    const QScreen *target = parentWidget() ? parentWidget()->screen() : screen();
    if (!target)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(target->geometry().center());
    move(frame.topLeft());
}

void SetupDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Repeated on each showing: the window frame may not be known before, and the parent may have
    // moved to another screen since.
    centreOnScreen();
    Text1->setFocus();
    Text1->selectAll();
}

// Return and Enter end here and never reach QDialog, whose own handling could press a default
// button. With the focus on anything but a button they do nothing; other keys, such as Escape,
// keep their usual effect.
void SetupDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
            button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SetupDialog::copyReviewClassChoice()
{
    // The position is limited to the last entry: position 7 in a list of 5 entries selects 4. An
    // empty list gives -1, no selection, which classChoice treats as all classes.
    Combo1->setCurrentIndex(qMin(m_window.classFilterPosition(), Combo1->count() - 1));
    fillCounts();
}

// Reads the count back from the label, so it is as current as the last fillCounts.
int SetupDialog::availableCount() const
{
    return Label2->text().toInt();
}

// Handed over as text, with no conversion or range check here.
QString SetupDialog::sizeText() const
{
    return Text1->text();
}

// Lasts only until the next fillCounts, which overwrites the size box.
void SetupDialog::setSize(int size)
{
    Text1->setText(QString::number(size));
}

ClassChoice SetupDialog::classChoice() const
{
    const int position = Combo1->currentIndex();
    if (position <= ReviewWindow::AllClassesPosition)
        return ClassChoice::allClasses();
    if (position == ReviewWindow::CombinationPosition)
        return ClassChoice::combination();
    // Asks the window by position, so this list must hold its entries in the same order as the
    // window's classes.
    return ClassChoice::singleClass(m_window.classAt(position));
}

QStringList SetupDialog::classCombination() const
{
    QStringList classes;
    for (const ClassEntry &entry : m_window.classCombinationDialog().ClassCombination())
        classes.append(entry.Class);
    return classes;
}

bool SetupDialog::correctWrongAnswers() const
{
    return Check1->isChecked();
}

// The combination dialog opens only while the database's quiz mode is one of m_servedModes;
// otherwise just the counts are renewed. The window is told the result whether the dialog was
// accepted or rejected.
void SetupDialog::classChosen(int position)
{
    if (position == ReviewWindow::CombinationPosition && m_servedModes.contains(m_database.QuizMode)) {
        const int result = m_dialogs.runModal(m_window.classCombinationDialog());
        m_window.applyCombinationDialog(result);
        // Two or more classes leave this list on the combination: its count is written here.
        fillCounts();
        return;
    }
    fillCounts();
}

void SetupDialog::fillCounts()
{
    int available = 0;
    const ClassChoice choice = classChoice();
    switch (choice.kind) {
    case ClassChoice::Kind::AllClasses:
        available = m_database.TermCount;
        break;
    case ClassChoice::Kind::Combination:
        available = m_window.classCombinationDialog().CombinationTermCount();
        break;
    case ClassChoice::Kind::SingleClass:
        // The pool is built only to be counted.
        available = int(quizPool(m_database, choice, {}).size());
        break;
    }
    Label2->setText(QString::number(available));
    // Choosing an entry always replaces the typed size by the full count.
    Text1->setText(QString::number(available));
}
