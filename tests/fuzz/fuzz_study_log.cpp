// Bytes of a log file -> merged history: no crash, hang or leak whatever the bytes; every event
// read writes back as a line that reads as the same event; the same bytes read twice over (a
// file seen twice) merge to the same history; and the replay of a database over the history
// stays within the scheduler's bounds.

#include "core/database/termdatabase.h"
#include "core/memory/studylogline.h"
#include "core/memory/studylogreader.h"
#include "core/memory/studyreplay.h"

#include "fuzzcheck.h"

#include <QTimeZone>

#include <cstddef>
#include <cstdint>

namespace {

void checkLines(const QByteArray &bytes)
{
    StudyLogLine parser;
    StudyLogLine again;
    for (const QByteArray &line : bytes.split('\n')) {
        if (!parser.parse(std::string_view(line.constData(), size_t(line.size()))))
            continue;
        const StudyEvent event = parser.event();
        QByteArray written = event.toLogLine();
        FUZZ_CHECK(written.endsWith('\n') && written.count('\n') == 1);
        written.chop(1);
        FUZZ_CHECK(again.parse(std::string_view(written.constData(), size_t(written.size()))));
        FUZZ_CHECK(again.event().toLogLine() == event.toLogLine());
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    checkLines(bytes);

    const StudyHistory once = StudyLogReader::parse(bytes);
    const StudyHistory twice = StudyLogReader::parse(bytes + '\n' + bytes);
    FUZZ_CHECK(once.eventCount() == twice.eventCount());
    FUZZ_CHECK(once.badLines.count <= qint64(bytes.count('\n')) + 1);

    // A database with a term for each of the first keys the log names.
    for (const QString &database : once.databases().mid(0, 3)) {
        TermDatabase db;
        for (const quint32 key : once.keysOf(database).mid(0, 20)) {
            if (once.key(key).term.term.isEmpty())
                continue;
            TermRecord record;
            record.Term = once.key(key).term.term;
            record.Class = once.key(key).term.className;
            record.setFacts({QStringLiteral("fact")});
            db.appendTerm(record);
        }
        const FsrsScheduler scheduler;
        const StudySchedule schedule = StudyReplay::replay(db, database, once, scheduler, QTimeZone::utc());
        const StudySchedule scheduleTwice = StudyReplay::replay(db, database, twice, scheduler, QTimeZone::utc());
        for (int n = 1; n <= db.TermCount; ++n) {
            const TermSchedule &term = schedule.term(n);
            FUZZ_CHECK(term.state.reviews == scheduleTwice.term(n).state.reviews);
            FUZZ_CHECK(term.state.lapses <= term.state.reviews);
            if (!term.isNew()) {
                FUZZ_CHECK(term.state.stability >= 0.001 && term.state.stability <= 36500.0);
                FUZZ_CHECK(term.state.difficulty >= 1.0 && term.state.difficulty <= 10.0);
                FUZZ_CHECK(term.state.intervalDays >= 1);
            }
        }
        schedule.reviewQueue(0, 20);
    }
    return 0;
}
