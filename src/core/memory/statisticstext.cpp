/*
 * Puts the statistics figures into words: a title, a subtitle and a table of strings for each
 * chart, and a table of the hardest terms. The functions keep no state and only format what they
 * are given, so the order of days, classes and terms is that of the figures. Tables start with a
 * header row, and tableText joins such rows into plain text. A share with no answers behind it is
 * shown as a dash.
 */
#include "core/memory/statisticstext.h"

using namespace Qt::StringLiterals;

namespace StatisticsText {

namespace {

QString retentionCell(const StatisticsFigures::Retention &retention)
{
    // share() is empty when no first answers were counted, so it must be tested before it is read.
    return retention.share() ? percent(*retention.share()) : u"-"_s;
}

QString recall(const std::optional<double> &retrievability)
{
    return retrievability ? percent(*retrievability) : u"-"_s;
}

}

QString percent(double share)
{
    // qRound takes halves away from zero: 0.625 becomes 63%.
    return QString::number(qRound(share * 100)) + u'%';
}

QString title(StatisticsChart chart)
{
    switch (chart) {
    case StatisticsChart::AnswersPerDay:
        return u"Answers per Day"_s;
    case StatisticsChart::DueForecast:
        return u"Due in the Next 30 Days"_s;
    case StatisticsChart::Retention:
        return u"Retention"_s;
    case StatisticsChart::TermStates:
        return u"Terms by State"_s;
    case StatisticsChart::ClassAccuracy:
        return u"Accuracy by Class"_s;
    }
    // Reached only by a value outside the enumerators, as each of them has its case above.
    return {};
}

QString subtitle(StatisticsChart chart, const StatisticsFigures &figures)
{
    switch (chart) {
    case StatisticsChart::AnswersPerDay:
        return u"Current streak: %1 %2"_s.arg(figures.streak).arg(figures.streak == 1 ? u"day"_s : u"days"_s);
    case StatisticsChart::DueForecast:
        return u"Overdue now: %1"_s.arg(figures.overdue);
    case StatisticsChart::Retention:
        return u"Desired retention %1; the first answers of a day that passed"_s.arg(percent(figures.desiredRetention));
    case StatisticsChart::TermStates:
        // This is a sum of probabilities, not a count, hence the decimal: three terms at 0.9, 0.8
        // and 0.5 give 2.2.
        return u"Terms you would probably recall now: %1"_s.arg(QString::number(figures.recallEstimate, 'f', 1));
    case StatisticsChart::ClassAccuracy:
        return u"Right answers in each class"_s;
    }
    return {};
}

QList<QStringList> table(StatisticsChart chart, const StatisticsFigures &figures)
{
    QList<QStringList> rows;
    switch (chart) {
    case StatisticsChart::AnswersPerDay:
        rows.append({u"Day"_s, u"Again"_s, u"Hard"_s, u"Good"_s, u"Easy"_s, u"Total"_s});
        for (const StatisticsFigures::Day &day : figures.days) {
            // The figures hold the period's empty days as well; skipping them means a period
            // without answers leaves only the header.
            if (day.total() == 0)
                continue;
            rows.append({day.date.toString(Qt::ISODate), QString::number(day.byGrade[0]),
                         QString::number(day.byGrade[1]), QString::number(day.byGrade[2]),
                         QString::number(day.byGrade[3]), QString::number(day.total())});
        }
        break;
    case StatisticsChart::DueForecast:
        rows.append({u"Day"_s, u"Due"_s});
        // The position is the distance in days from today, so entry 3 is dated three days on. Days
        // with nothing due keep their row, unlike in the answers table.
        for (qsizetype i = 0; i < figures.dueForecast.size(); ++i)
            rows.append({figures.today.addDays(i).toString(Qt::ISODate), QString::number(figures.dueForecast[i])});
        break;
    case StatisticsChart::Retention:
        rows.append({u"Terms"_s, u"Passed"_s, u"First answers"_s, u"Retention"_s});
        // Young and Mature keep their rows even without answers; the cells then read 0, 0 and a
        // dash.
        rows.append({u"Young"_s, QString::number(figures.young.passed), QString::number(figures.young.total),
                     retentionCell(figures.young)});
        rows.append({u"Mature"_s, QString::number(figures.mature.passed), QString::number(figures.mature.total),
                     retentionCell(figures.mature)});
        break;
    case StatisticsChart::TermStates:
        rows.append({u"State"_s, u"Terms"_s});
        rows.append({u"New"_s, QString::number(figures.newTerms)});
        rows.append({u"Young"_s, QString::number(figures.youngTerms)});
        rows.append({u"Mature"_s, QString::number(figures.matureTerms)});
        break;
    case StatisticsChart::ClassAccuracy:
        rows.append({u"Class"_s, u"Right"_s, u"Answers"_s, u"Accuracy"_s});
        // share() gives 0.0 for a class without answers, so the count is tested to tell it from a
        // class whose answers were all wrong.
        for (const StatisticsFigures::ClassAccuracy &entry : figures.classes)
            rows.append({entry.className, QString::number(entry.right), QString::number(entry.answers),
                         entry.answers > 0 ? percent(entry.share()) : u"-"_s});
        break;
    }
    return rows;
}

QString tableText(const QList<QStringList> &table)
{
    QStringList lines;
    for (const QStringList &row : table)
        lines.append(row.join(u'\t'));
    // The line breaks stand only between rows: none follows the last one, and an empty table gives
    // an empty string.
    return lines.join(u'\n');
}

QString hardestTitle()
{
    return u"Hardest Terms"_s;
}

QList<QStringList> hardestTable(const StatisticsFigures &figures)
{
    QList<QStringList> rows;
    rows.append({u"Term"_s, u"Class"_s, u"Lapses"_s, u"Difficulty"_s, u"Recall now"_s});
    // The rows keep the order of figures.hardest, so the hardest term comes first.
    for (const StatisticsFigures::HardTerm &term : figures.hardest)
        rows.append({term.term, term.className, QString::number(term.lapses), QString::number(term.difficulty, 'f', 2),
                     recall(term.retrievability)});
    return rows;
}

}
