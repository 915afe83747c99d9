#pragma once

#include <QScrollBar>

class QLabel;

// The "Distribution of Question Type:" scroll bar of the statement quiz's and the test file's
// set-ups: 0 to 20, a large step of 4, 10 at first; the share of positive questions in
// twentieths. The two labels beside it show the negative and the positive share as it moves,
// also while its thumb is dragged.
class DistributionScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    DistributionScrollBar(QLabel *negativeLabel, QLabel *positiveLabel, QWidget *parent);

private:
    void showShares(int value);

    QLabel *m_negativeLabel = nullptr;
    QLabel *m_positiveLabel = nullptr;
};
