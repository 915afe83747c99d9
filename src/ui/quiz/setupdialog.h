#pragma once

#include "core/quiz/classchoice.h"

#include "core/database/session.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class ClassCombinationChooser;
class ClassListModel;
class QuizClassList;
class QuizSizeBox;
class TermDatabase;
class Session;

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QShowEvent;

// What the quiz set-up dialogs share: the number of terms available, the size box, "Correct
// Wrong Answers", the class list and the OK, Cancel and "Options..." buttons. The class list is
// one of the program's class lists: the review window fills it, and the class combination
// dialog opened from it writes its count back. The dialog lives as long as its owner and is
// only hidden, so every control keeps what the user set. The caller reads the result code and
// the values and runs the quiz.
class SetupDialog : public QDialog
{
    Q_OBJECT

public:
    // The client width of the dialog in pixels.
    int dialogWidth() const { return m_width; }

    // The choice of the review window's class list copied into this dialog's class list, and
    // the available count and the size box filled from it.
    void copyReviewClassChoice();
    // The number in the available label.
    int availableCount() const;
    QString sizeText() const;
    // Writes the clamped size back into the size box.
    void setSize(int size);
    ClassChoice classChoice() const;
    // The classes of the combination, for "[ Combination of Classes... ]".
    QStringList classCombination() const;
    bool correctWrongAnswers() const;
    // "Only Terms Due for Review", above the buttons, shown while the program keeps a study
    // history; off at first.
    void showDueOnlyOption();
    bool dueTermsOnly() const;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QuizSizeBox *Text1 = nullptr;
    QCheckBox *Check1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;

protected:
    // `servedModes`: the QuizMode values this dialog serves; its class list opens the class
    // combination dialog only while one of them runs. The class label is named `classLabelName`.
    SetupDialog(TermDatabase &database, Session &session, ClassListModel &classLists,
                ClassCombinationChooser &combination, QList<QuizMode> servedModes, const char *objectName, const char *classLabelName, const QString &classLabelText, int width,
                QWidget *parent);

    // The class label (Label6 or Label4).
    QLabel *classLabel() const { return m_classLabel; }
    // The height the due-only row adds below the class list (0 while it is hidden).
    int extraHeight() const { return m_extraHeight; }
    // Resizes to `height` (plus extraHeight()) pixels inside the frame and centres the dialog on the screen.
    void setClientHeight(int height);
    // Places the shared controls, the three buttons at `buttonsTop`; the option area below
    // them is the caller's.
    void placeSharedControls(int buttonsTop);

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    QCheckBox *m_dueOnlyBox = nullptr;
    int m_buttonsTop = 0;
    int m_extraHeight = 0;

private:

    QLabel *m_classLabel = nullptr;
    QuizClassList *m_classList = nullptr;
    int m_width = 0;
};
