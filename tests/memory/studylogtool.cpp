// A child process for the study log's fault tests.
//   studylogtool append FOLDER DEVICE COUNT   appends COUNT answers, printing each counter once
//                                             its append has returned
//   studylogtool read FOLDER [MIB]            reads the folder (in at most MIB MiB of address
//                                             space) and prints "status events bad-lines"

#include "core/memory/studylog.h"
#include "core/memory/studylogreader.h"
#include "core/platform/systemclock.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc >= 5 && std::strcmp(argv[1], "append") == 0) {
        const SystemClock clock;
        StudyLog log(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), clock);
        const long count = std::atol(argv[4]);
        for (long i = 0; i < count; ++i) {
            const std::optional<StudyEvent> event =
                log.recordAnswer(QStringLiteral("faults"), {QStringLiteral("Class"), QStringLiteral("term %1").arg(i % 50)},
                                 StudySource::FillIn, ReviewGrade(1 + i % 4), i);
            if (!event)
                return 1;
            // Unbuffered, so the parent knows of every append that returned.
            char text[32];
            const int length = std::snprintf(text, sizeof text, "%llu\n", static_cast<unsigned long long>(event->counter));
            if (::write(STDOUT_FILENO, text, size_t(length)) != length)
                return 1;
        }
        return 0;
    }
    if (argc >= 3 && std::strcmp(argv[1], "read") == 0) {
        if (argc >= 4 && std::atol(argv[3]) > 0) {
            const rlim_t bytes = rlim_t(std::atol(argv[3])) << 20;
            const rlimit limit{bytes, bytes};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        const StudyLogReader::Result result = StudyLogReader::read(QString::fromLocal8Bit(argv[2]));
        std::printf("%d %lld %lld\n", int(result.status), static_cast<long long>(result.history.eventCount()),
                    static_cast<long long>(result.history.badLines.count));
        return 0;
    }
    std::fputs("usage: studylogtool append FOLDER DEVICE COUNT | read FOLDER [MIB]\n", stderr);
    return 2;
}
