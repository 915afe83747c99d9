#include "core/platform/parallelparts.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace ParallelParts {

namespace {

constexpr size_t MostParts = 8;

}

size_t partsFor(size_t items, size_t perPart)
{
    const size_t processors = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<size_t>(items / std::max<size_t>(perPart, 1), 1, std::min(processors, MostParts));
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
    std::vector<std::thread> threads;
    threads.reserve(parts - 1);
    try {
        for (size_t part = 1; part < parts; ++part)
            threads.emplace_back(runPart, part);
    } catch (const std::system_error &) {
        // No thread to be had: the parts not started run here.
        for (size_t part = threads.size() + 1; part < parts; ++part)
            runPart(part);
    }
    runPart(0);
    for (std::thread &thread : threads)
        thread.join();
    for (const std::exception_ptr &failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

}
