#pragma once

#include "core/memory/statisticsfigures.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The statistics charts.
enum class StatisticsChart { AnswersPerDay, DueForecast, Retention, TermStates, ClassAccuracy };
inline constexpr std::array<StatisticsChart, 5> AllStatisticsCharts = {
    StatisticsChart::AnswersPerDay, StatisticsChart::DueForecast, StatisticsChart::Retention,
    StatisticsChart::TermStates, StatisticsChart::ClassAccuracy};

// The words of the statistics: each chart's title, its line of figures, and its values as a
// table, which screen readers read instead of the drawing and the command line prints.
namespace StatisticsText {

QString title(StatisticsChart chart);
QString subtitle(StatisticsChart chart, const StatisticsFigures &figures);
// The header row first, then one row per bar.
QList<QStringList> table(StatisticsChart chart, const StatisticsFigures &figures);
// The table as lines of tab-separated cells.
QString tableText(const QList<QStringList> &table);
// "80%".
QString percent(double share);

// The hardest terms' table.
QString hardestTitle();
QList<QStringList> hardestTable(const StatisticsFigures &figures);

}
