#pragma once

#include "core/documents/documentfile.h"

#include "core/quiz/classchoice.h"

#include <QDialog>
#include <QStringList>

class ClassCombinationChooser;
class ClassListModel;
class HelpEngine;
class QuizClassList;
class QuizSizeBox;
class TermDatabase;
class Session;

class QCheckBox;
class QComboBox;
class QEvent;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScrollBar;
class QShowEvent;

// "Generate &Test File..." (frm_tfil): shows the name and folder the program chose for the test
// file and the number of terms available, and takes the size, the classes, "Exhaustive
// Quizzing" and the distribution of question types. OK clamps the size; the caller reads the
// values and writes the file. Created once, hidden between uses, so the choices keep the
// user's last settings within a run.
class TestFileDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 500;
    // 4740 x 5265 twips, inside the frame.
    static constexpr int Width = 310;
    static constexpr int Height = 326;

    TestFileDialog(TermDatabase &database, Session &session, ClassListModel &classLists,
                   ClassCombinationChooser &combination, HelpEngine &help, QWidget *parent = nullptr);

    // Readies the dialog for a test file written at `location`: the review window's class
    // choice copied with its count, "Exhaustive Quizzing" unchecked.
    void prepare(const DocumentFile::Location &location);

    // The number in the available label.
    int availableCount() const;
    // The size box: after OK, the size as clamped.
    int testSize() const;
    ClassChoice classChoice() const;
    // The classes of the combination, for "[ Combination of Classes... ]".
    QStringList classCombination() const;
    bool exhaustive() const;
    // The scroll bar, 0 to 20: the share of positive questions in twentieths.
    int distribution() const;
    // "Also Save as PDF": off when the program starts, left as the user set it.
    bool alsoSaveAsPdf() const;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QuizSizeBox *Text1 = nullptr;
    QLabel *Label8 = nullptr;
    QComboBox *Combo1 = nullptr;
    QCheckBox *Check1 = nullptr;
    QLabel *Label9 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label11 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command4 = nullptr;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // OK: the size clamped and shown, then the dialog closes.
    void acceptSize();
    void focusSizeBox();

    HelpEngine &m_help;
    QuizClassList *m_classList = nullptr;
    QCheckBox *m_alsoSaveAsPdf = nullptr;
    bool m_shownBefore = false;
};
