#include "core/platform/parallelparts.h"

#include <QThreadPool>

#include <algorithm>
#include <exception>
#include <latch>
#include <new>
#include <thread>
#include <vector>

namespace ParallelParts {

namespace {

constexpr size_t MostParts = 8;

size_t processors()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

// Threads kept for the parts, so that work run again and again (a log read block by block)
// does not start threads each time.
QThreadPool &pool()
{
    static QThreadPool *threads = [] {
        auto *created = new QThreadPool;
        created->setMaxThreadCount(int(std::min(processors(), MostParts)));
        return created;
    }();
    return *threads;
}

}

size_t partsFor(size_t items, size_t perPart)
{
    return std::clamp<size_t>(items / std::max<size_t>(perPart, 1), 1, std::min(processors(), MostParts));
}

void run(size_t parts, const std::function<void(size_t part)> &work)
{
    if (parts == 0)
        return;
    std::vector<std::exception_ptr> failures(parts);
    const auto runPart = [&work, &failures](size_t part) {
        try {
            work(part);
        } catch (...) {
            failures[part] = std::current_exception();
        }
    };
    std::latch done(std::ptrdiff_t(parts - 1));
    for (size_t part = 1; part < parts; ++part) {
        const auto task = [&runPart, &done, part] {
            runPart(part);
            done.count_down();
        };
        try {
            pool().start(task);
        } catch (const std::bad_alloc &) {
            // No room to hand it over: it runs here.
            task();
        }
    }
    runPart(0);
    done.wait();
    for (const std::exception_ptr &failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

}
