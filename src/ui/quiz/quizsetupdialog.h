#pragma once

#include "ui/quiz/setupdialog.h"

class QGroupBox;

// The set-up of the fill-in-the-blank and select-term quizzes (frm_Size1): the shared controls,
// and in the option area that "Options..." opens "Choose Answers From Same Class" (select term
// only) or "Forgive Accents, Punctuation and Small Typos" (fill in only), "Show Entire
// Definition" and the partial-definition options.
class QuizSetupDialog : public SetupDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 530;
    // 4305 twips wide; 3195 twips high collapsed, 5655 expanded; inside the frame.
    static constexpr int Width = 281;
    static constexpr int CollapsedHeight = 188;
    static constexpr int ExpandedHeight = 352;

    QuizSetupDialog(TermDatabase &database, Session &session, ClassListModel &classLists,
                    ClassCombinationChooser &combination, QWidget *parent = nullptr);

    // Readies the dialog for the quiz of `quizMode` (fill in or select term): caption, the
    // same-class option, "Show Entire Definition" forced on under an active subcategory
    // filter, collapsed, the review window's class choice copied.
    void prepare(QuizMode quizMode, bool subcategoryFilterActive);

    bool showEntireDefinition() const;
    bool showClassFirst() const;
    bool sameClassAnswers() const;
    bool forgivingAnswers() const;
    void setForgivingAnswers(bool forgiving);
    // How many facts a partial definition shows at first: 2 at start, at least 1, no limit.
    int HintFactCount() const { return m_hintFactCount; }
    bool OptionsExpanded() const { return m_optionsExpanded; }

    QCheckBox *Check6 = nullptr;
    QCheckBox *Check2 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QCheckBox *Check3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command4 = nullptr;

signals:
    // "Show Class (1st Fact)" was clicked: the review's "Show Term &Class" follows it.
    void showClassChosen(bool shown);

private:
    // "Options...".
    void toggleOptions();
    // "+" and "-".
    void changeHintFactCount(int change);
    void entireDefinitionClicked();
    void showClassClicked();

    QCheckBox *m_forgivingAnswers = nullptr;
    int m_hintFactCount = 2;
    bool m_optionsExpanded = false;
};
