#pragma once

#include "ui/quiz/setupdialog.h"

class QScrollBar;

// The set-up of the statement quiz (frm_Multi2, "Multiple Choice Quiz"): the shared controls,
// and in the option area "Exhaustively Quiz DataBase" and the distribution of negative and
// positive questions.
class MultipleChoiceSetupDialog : public SetupDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 540;
    // 4365 twips wide; 3500 twips high collapsed, 5150 expanded; inside the frame.
    static constexpr int Width = 285;
    static constexpr int CollapsedHeight = 208;
    static constexpr int ExpandedHeight = 318;

    MultipleChoiceSetupDialog(TermDatabase &database, Session &session, ClassListModel &classLists,
                              ClassCombinationChooser &combination,
                              QWidget *parent = nullptr);

    // Readies the dialog for a statement quiz: collapsed, the review window's class choice
    // copied.
    void prepare();

    bool exhaustive() const;
    // The scroll bar, 0 to 20: the share of positive questions in twentieths.
    int distribution() const;
    bool isExpanded() const { return height() != CollapsedHeight + extraHeight(); }

    QCheckBox *Check3 = nullptr;
    QLabel *Label5 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;

private:
    void toggleOptions();
};
