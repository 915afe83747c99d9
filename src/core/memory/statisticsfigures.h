#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// The figures of the statistics window, the command line's stats and the PDF, worked out from
// the study log of one database over a period. Plain values, so one drawing serves every screen.
struct StatisticsFigures
{
    // Answers of one study day, by grade: Again, Hard, Good, Easy.
    struct Day
    {
        QDate date;
        std::array<int, 4> byGrade{};
        int total() const { return byGrade[0] + byGrade[1] + byGrade[2] + byGrade[3]; }
    };
    // The share of a day's first answers that passed (any grade but Again).
    struct Retention
    {
        int passed = 0;
        int total = 0;
        std::optional<double> share() const
        {
            return total > 0 ? std::optional<double>(double(passed) / total) : std::nullopt;
        }
    };
    struct ClassAccuracy
    {
        QString className;
        int right = 0;
        int answers = 0;
        double share() const { return answers > 0 ? double(right) / answers : 0.0; }
    };
    struct HardTerm
    {
        QString term;
        QString className;
        // Position in the term table, 0 when the term is no longer in the database.
        int termIndex = 0;
        int lapses = 0;
        double difficulty = 0;
        std::optional<double> retrievability;
    };

    QDate today;
    // Every study day of the period, oldest first, days without answers included.
    QList<Day> days;
    // Study days in a row up to today (or yesterday, while today has no answer yet).
    int streak = 0;
    // Terms due on each of the next 30 study days, today first; overdue ones are not in it.
    QList<int> dueForecast;
    int overdue = 0;
    Retention young;
    Retention mature;
    double desiredRetention = 0.9;
    int newTerms = 0;
    int youngTerms = 0;
    int matureTerms = 0;
    // The sum of the terms' retrievability now: the terms the learner would probably recall.
    double recallEstimate = 0;
    QList<ClassAccuracy> classes;
    // At most twenty, most lapses first, then highest difficulty.
    QList<HardTerm> hardest;
};
