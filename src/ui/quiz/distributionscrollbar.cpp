/*
 * Sets up a horizontal scroll bar of 21 positions and writes its value into two labels it is
 * given, as a negative and a positive share. Value changes and thumb drags both lead to
 * showShares.
 */
#include "ui/quiz/distributionscrollbar.h"

#include "core/quiz/quizmessages.h"

#include <QLabel>

DistributionScrollBar::DistributionScrollBar(QLabel *negativeLabel, QLabel *positiveLabel, QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent)
    , m_negativeLabel(negativeLabel)
    , m_positiveLabel(positiveLabel)
{
    setRange(0, 20);
    setSingleStep(1);
    setPageStep(4);
    setValue(10);
    // The labels follow the thumb while it is dragged.
    setTracking(true);
    // setValue ran before the signals were connected, so the starting labels are written directly.
    showShares(value());
    connect(this, &QScrollBar::valueChanged, this, &DistributionScrollBar::showShares);
    connect(this, &QScrollBar::sliderMoved, this, &DistributionScrollBar::showShares);
}

void DistributionScrollBar::showShares(int value)
{
    m_negativeLabel->setText(QuizMessages::negativeShareLabel(value));
    m_positiveLabel->setText(QuizMessages::positiveShareLabel(value));
}
