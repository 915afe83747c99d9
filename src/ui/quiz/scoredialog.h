#pragma once

#include <QDialog>
#include <QStringList>

class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;

// The results dialog of a quiz (frm_Score, "Quiz Results..."): totals, score, grade and, to the
// right beyond the narrow width, the missed terms that "Details..." reveals. Only OK closes it.
class ScoreDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 10;
    // 3300 twips narrow, 6100 wide; inside the frame.
    static constexpr int NarrowWidth = 214;
    static constexpr int WideWidth = 401;
    static constexpr int DialogHeight = 190;

    explicit ScoreDialog(QWidget *parent = nullptr);

    // The totals, score and grade of `right` and `wrong` answers and the missed terms; the
    // dialog narrow.
    void showResults(int right, int wrong, const QStringList &missedTerms);
    bool isWide() const { return width() == WideWidth; }

    QLabel *Label4 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label5 = nullptr;
    QListWidget *List1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // "Details...".
    void toggleDetails();
    void setDialogWidth(int width);
};
