/*
 * Checks how work is split into parts, both the running of the parts and the choice of how many to
 * make. The first test counts the runs of each part in a shared vector, lets one chosen part
 * throw, and reads the counts after the call has returned or thrown. The second compares the
 * number of parts with values worked out from the thread count of the machine it runs on.
 */
#include "core/platform/parallelparts.h"

#include <QTest>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

// Work split into parts: each part runs once, also when there are more parts than threads, and
// a part that fails says so only once every part is done.
class tst_ParallelParts : public QObject
{
    Q_OBJECT

private slots:
    void everyPartRunsOnce_data();
    void everyPartRunsOnce();
    void partsFor_data();
    void partsFor();
};

void tst_ParallelParts::everyPartRunsOnce_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("failing");

    QTest::addRow("one part") << 1 << -1;
    QTest::addRow("a few parts") << 3 << -1;
    QTest::addRow("more parts than threads") << 40 << -1;
    QTest::addRow("the calling thread's part fails") << 5 << 0;
    QTest::addRow("another part fails") << 40 << 39;
}

void tst_ParallelParts::everyPartRunsOnce()
{
    QFETCH(int, parts);
    QFETCH(int, failing);

    // Atomic because parts may run on different threads at once; each count starts at zero.
    std::vector<std::atomic<int>> runs(static_cast<size_t>(parts));
    bool thrown = false;
    try {
        // The count goes up before the throw, so the failing part is counted too and the check for
        // exactly one run holds in the failing rows as well.
        ParallelParts::run(size_t(parts), [&runs, failing](size_t part) {
            // Long enough that the parts overlap.
            QThread::msleep(2);
            ++runs[part];
            if (int(part) == failing)
                throw std::runtime_error("part failed");
        });
    } catch (const std::runtime_error &) {
        thrown = true;
    }
    QCOMPARE(thrown, failing >= 0);
    for (int part = 0; part < parts; ++part)
        QCOMPARE(runs[size_t(part)].load(), 1);
}

void tst_ParallelParts::partsFor_data()
{
    QTest::addColumn<qulonglong>("items");
    QTest::addColumn<qulonglong>("perPart");
    QTest::addColumn<qulonglong>("expected");

    // hardware_concurrency may return 0, so the value is held between 1 and 8; the rows below take
    // the lower of it and the parts the items fill.
    const auto most = qulonglong(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    QTest::addRow("nothing") << 0ull << 100ull << 1ull;
    QTest::addRow("less than a part") << 99ull << 100ull << 1ull;
    QTest::addRow("two parts' worth") << 250ull << 100ull << std::min(2ull, most);
    QTest::addRow("far more than the threads") << 1000000ull << 100ull << most;
    // A part size of 0 counts as 1, so 5 items ask for 5 parts instead of dividing by zero.
    QTest::addRow("no size of a part") << 5ull << 0ull << std::min(5ull, most);
}

void tst_ParallelParts::partsFor()
{
    QFETCH(qulonglong, items);
    QFETCH(qulonglong, perPart);
    QFETCH(qulonglong, expected);
    QCOMPARE(qulonglong(ParallelParts::partsFor(size_t(items), size_t(perPart))), expected);
}

QTEST_GUILESS_MAIN(tst_ParallelParts)
#include "tst_parallelparts.moc"
