// Bytes -> recent-files list -> bytes -> list: the second list is the first, the bytes written
// for it again are the same, and every list keeps the recent-files list's rules. The same for
// the list with the quiz option.

#include "core/files/recentfiles.h"
#include "core/files/settingsfile.h"

#include "fuzzcheck.h"

#include <QSet>

#include <cstddef>
#include <cstdint>

namespace {

// The named entries stand together at the front, no two share a name, and each has a path.
void checkList(const RecentFiles &list)
{
    QSet<QString> names;
    bool gap = false;
    for (int position = 0; position < RecentFiles::EntryCount; ++position) {
        const RecentFileRecord &record = list.entry(position);
        if (record.isEmpty()) {
            FUZZ_CHECK(record.Path.isEmpty());
            gap = true;
            continue;
        }
        FUZZ_CHECK(!gap);
        FUZZ_CHECK(!names.contains(record.FileName));
        names.insert(record.FileName);
        FUZZ_CHECK(!record.Path.isEmpty());
        FUZZ_CHECK(SettingsFile::isPathLength(record.Path));
    }
}

bool sameList(const RecentFiles &a, const RecentFiles &b)
{
    for (int position = 0; position < RecentFiles::EntryCount; ++position) {
        if (a.entry(position).FileName != b.entry(position).FileName
            || a.entry(position).Path != b.entry(position).Path)
            return false;
    }
    return true;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const RecentFiles first = SettingsFile::parse(bytes);
    checkList(first);

    const QByteArray written = SettingsFile::bytesOf(first);
    const RecentFiles second = SettingsFile::parse(written);
    checkList(second);
    FUZZ_CHECK(sameList(first, second));
    FUZZ_CHECK(SettingsFile::bytesOf(second) == written);

    const SettingsFile::Contents contents = SettingsFile::parseContents(bytes);
    FUZZ_CHECK(sameList(contents.recentFiles, first));
    const QByteArray writtenContents = SettingsFile::bytesOf(contents);
    const SettingsFile::Contents contentsAgain = SettingsFile::parseContents(writtenContents);
    FUZZ_CHECK(contentsAgain.forgivingAnswers == contents.forgivingAnswers);
    FUZZ_CHECK(sameList(contentsAgain.recentFiles, first));
    FUZZ_CHECK(SettingsFile::bytesOf(contentsAgain) == writtenContents);

    // The list as the program keeps it: opening a database named by the input's last line
    // puts it on top and keeps the rules.
    RecentFiles opened = first;
    const QString path = QString::fromUtf8(bytes.sliced(bytes.lastIndexOf('\n') + 1));
    const QString name = path.section(QLatin1Char('/'), -1);
    opened.UpdateRecentFiles(name, path);
    if (!name.isEmpty() && !path.contains(QLatin1Char('\r')) && SettingsFile::isPathLength(path)) {
        checkList(opened);
        FUZZ_CHECK(opened.entry(0).FileName == name);
        FUZZ_CHECK(sameList(SettingsFile::parse(SettingsFile::bytesOf(opened)), opened));
    }
    return 0;
}
