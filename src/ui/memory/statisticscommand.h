#pragma once

#include <QObject>

#include <functional>

class Clock;
class Dialogs;
class StatisticsWindow;
class StudySchedule;
class TermDatabase;
class QWidget;
struct StatisticsFigures;

// "&Statistics..." of the Learn menu: the statistics window over the study history of the open
// database, built at the first use and kept, and its PDF written beside the database.
class StatisticsCommand : public QObject
{
    Q_OBJECT

public:
    // The open database's schedule as the program keeps it; null while the history is being
    // read or when the database has no file yet.
    using ScheduleSource = std::function<const StudySchedule *()>;

    // Without a schedule source the program keeps no study history.
    StatisticsCommand(TermDatabase &database, ScheduleSource schedule, Dialogs &dialogs, const Clock &clock,
                      QWidget &parentWindow, QObject *parent = nullptr);
    ~StatisticsCommand() override;

    void ShowStatistics();
    StatisticsWindow &window();
    // Where "Save as PDF..." writes: STATS_n.pdf, the first free n, beside the database.
    QString pdfPath() const;

signals:
    // A hard term was double-clicked in the window, which has closed: show it in the review.
    void termChosen(int termIndex);

private:
    void savePdf(const StatisticsFigures &figures);

    TermDatabase &m_database;
    ScheduleSource m_schedule;
    Dialogs &m_dialogs;
    const Clock &m_clock;
    QWidget &m_parentWindow;
    StatisticsWindow *m_window = nullptr;
};
