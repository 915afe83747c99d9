// The statistics of a million answers beside their floor, in one run: replaying the history that
// the program holds in memory (what every schedule costs), and the statistics window's first
// drawing (that replay, the figures of the whole history and every chart painted at the window's
// size). Medians of ROUNDS, alternated.
//
//   bench_statistics FOLDER [ROUNDS]   FOLDER as bench_studylog make writes it

#include "core/database/databasefile.h"
#include "core/memory/statistics.h"
#include "core/memory/studylogreader.h"
#include "core/memory/studyreplay.h"
#include "pdf/statisticscharts.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fputs("usage: bench_statistics FOLDER [ROUNDS]\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 7;
    const DatabaseFile::LoadOutcome loaded = DatabaseFile::load(folder + QStringLiteral("/bench.dtb"));
    if (!loaded.ok)
        return 1;
    const StudyLogReader::Result read = StudyLogReader::read(folder + QStringLiteral("/history"));
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const FsrsScheduler scheduler;
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    const StatisticsCharts::Colours colours = StatisticsCharts::Colours::forBackground(Qt::white, Qt::black);

    std::vector<qint64> replays, drawings;
    int answers = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        {
            const StudySchedule schedule = StudyReplay::replay(loaded.database, QStringLiteral("bench"), read.history,
                                                               scheduler, zone);
            replays.push_back(timer.nsecsElapsed());
        }
        timer.restart();
        const StudySchedule schedule =
            StudyReplay::replay(loaded.database, QStringLiteral("bench"), read.history, scheduler, zone);
        const int today = schedule.studyDayOf(QDateTime::currentDateTime());
        const StatisticsFigures figures = Statistics::compute(loaded.database, schedule, today, 0);
        QImage image(1200, 760, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        int position = 0;
        for (StatisticsChart chart : AllStatisticsCharts) {
            const QRectF area(position % 2 * 600, position / 2 * 250, 600, 250);
            StatisticsCharts::paint(chart, painter, area, figures, colours, font);
            ++position;
        }
        painter.end();
        drawings.push_back(timer.nsecsElapsed());
        answers = 0;
        for (const StatisticsFigures::Day &day : figures.days)
            answers += day.total();
    }
    const double replayMs = double(median(replays)) / 1e6;
    const double drawingMs = double(median(drawings)) / 1e6;
    std::printf("history: %lld answers, %d in the figures; %d rounds\n",
                static_cast<long long>(read.history.answerCount()), answers, rounds);
    std::printf("replay of the history in memory: median %.0f ms\n", replayMs);
    std::printf("statistics window's first drawing (replay, figures, charts): median %.0f ms, %.2fx the replay "
                "(goal: at most 2x and 300 ms)\n",
                drawingMs, drawingMs / replayMs);
    return answers == read.history.answerCount() ? 0 : 1;
}
