#pragma once

#include "core/memory/statisticsfigures.h"

#include <QDialog>
#include <QList>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;
class StatisticsChartView;

// "&Statistics...": the learner's figures from the study log of the open database as charts,
// for a period of the last 30, 90 or 365 days or the whole log, and the hardest terms, which
// open in the review on a double-click. The figures come from the caller for each period.
class StatisticsWindow : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 600;
    // The periods of the choice, in days; 0 is the whole log.
    static constexpr std::array<int, 4> PeriodDays = {30, 90, 365, 0};

    using FiguresSource = std::function<StatisticsFigures(int periodDays)>;

    explicit StatisticsWindow(QWidget *parent = nullptr);

    // Shows the figures of the period chosen; again whenever the choice changes.
    void setFiguresSource(FiguresSource source);
    const StatisticsFigures &figures() const { return m_figures; }
    void refresh();

signals:
    // A hard term was double-clicked: its position in the term table.
    void termChosen(int termIndex);
    // "Save as PDF...": the figures shown.
    void pdfWanted(const StatisticsFigures &figures);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitToScreen();
    void showHardest();
    void openTerm(int row);

    FiguresSource m_source;
    StatisticsFigures m_figures;
    QComboBox *m_periodBox = nullptr;
    QList<StatisticsChartView *> m_charts;
    QLabel *m_hardestLabel = nullptr;
    QTableWidget *m_hardestTable = nullptr;
    QPushButton *m_pdfButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QScrollArea *m_scroll = nullptr;
};
