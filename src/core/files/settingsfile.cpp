#include "core/files/settingsfile.h"

#include "core/database/filenamefrompath.h"
#include "core/database/textcodec.h"
#include "core/database/textlinereader.h"
#include "core/platform/saferead.h"
#include "core/platform/safewrite.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace SettingsFile {

namespace {

const QString Header = QStringLiteral("[Recent Files]");
// The header is ASCII, which is the same bytes in either encoding of the file.
const QByteArrayView HeaderBytes("[Recent Files]");

bool holdsLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

}

bool isPathLength(const QString &path)
{
    return path.toUtf8().size() <= MostPathBytes;
}

RecentFiles read(const QString &settingsPath)
{
    // Only a plain file: a folder or a device at that place is no settings file.
    const std::optional<QByteArray> bytes = SafeRead::readFile(settingsPath);
    return bytes ? parse(*bytes) : RecentFiles();
}

RecentFiles parse(const QByteArray &bytes)
{
    RecentFiles recentFiles;
    TextLineReader lines(bytes);
    bool headerFound = false;
    while (!headerFound && lines.next())
        headerFound = lines.line() == HeaderBytes;
    if (!headerFound)
        return recentFiles;
    for (int position = 0; position < RecentFiles::EntryCount && lines.next(); ++position) {
        // No path is that long: such a line is not taken, and its entry stays empty. A line
        // of more bytes than a path can have is not even decoded.
        if (lines.line().size() > MostPathBytes)
            continue;
        const QString path = lines.text(lines.line());
        if (isPathLength(path))
            recentFiles.setEntry(position, {QString(), path});
    }

    // An empty first path line stands for an empty list, whatever follows it. A path line
    // without any "/" (a hand-edited file) is all file name.
    if (!recentFiles.entry(0).Path.isEmpty()) {
        QSet<QString> names;
        for (int position = 0; position < RecentFiles::EntryCount; ++position) {
            RecentFileRecord record = recentFiles.entry(position);
            if (record.Path.isEmpty())
                continue;
            record.FileName = FileNameFromPath(record.Path);
            // A hand-edited file may name one file twice; the list keeps a name once, the
            // most recent.
            if (names.contains(record.FileName))
                record.FileName.clear();
            names.insert(record.FileName);
            recentFiles.setEntry(position, record);
        }
    }
    recentFiles.UpdateRecentFiles(QString(), QString());
    return recentFiles;
}

bool write(const QString &settingsPath, const RecentFiles &recentFiles)
{
    const QString folder = QFileInfo(settingsPath).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    return SafeWrite::writeFile(settingsPath, bytesOf(recentFiles)).ok();
}

QByteArray bytesOf(const RecentFiles &recentFiles)
{
    // A path holding a line break would split into two lines and shift the entries below it,
    // and one longer than a path can be would not be read back, so such an entry is left out
    // and the rest close up.
    QStringList paths;
    for (int position = 0; position < RecentFiles::EntryCount; ++position) {
        const RecentFileRecord &record = recentFiles.entry(position);
        if (!record.isEmpty() && !holdsLineBreak(record.Path) && isPathLength(record.Path))
            paths.append(record.Path);
    }
    while (paths.size() < RecentFiles::EntryCount)
        paths.append(QString());

    QString text = Header + QLatin1String(TextCodec::LineEnd);
    for (const QString &path : paths)
        text += path + QLatin1String(TextCodec::LineEnd);
    return TextCodec::encode(text, TextEncoding::Windows1252);
}

}
