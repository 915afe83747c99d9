#include "settingsfile.h"

#include "database/filenamefrompath.h"
#include "database/textcodec.h"
#include "platform/safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace SettingsFile {

namespace {

const QString Header = QStringLiteral("[Recent Files]");

bool holdsLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

}

RecentFiles read(const QString &settingsPath)
{
    RecentFiles recentFiles;
    // Only a plain file: a folder or a device at that place is no settings file.
    if (!QFileInfo(settingsPath).isFile())
        return recentFiles;
    QFile file(settingsPath);
    if (!file.open(QIODevice::ReadOnly))
        return recentFiles;
    const QString text = TextCodec::decode(file.readAll()).text;
    file.close();

    const QList<QStringView> lines = TextCodec::splitLines(text);
    const qsizetype header = lines.indexOf(QStringView(Header));
    if (header < 0)
        return recentFiles;
    for (int position = 0; position < RecentFiles::EntryCount; ++position) {
        const qsizetype line = header + 1 + position;
        if (line >= lines.size())
            break;
        recentFiles.setEntry(position, {QString(), lines.at(line).toString()});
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
    // A path holding a line break would split into two lines and shift the entries below it,
    // so such an entry is left out and the rest close up.
    QStringList paths;
    for (int position = 0; position < RecentFiles::EntryCount; ++position) {
        const RecentFileRecord &record = recentFiles.entry(position);
        if (!record.isEmpty() && !holdsLineBreak(record.Path))
            paths.append(record.Path);
    }
    while (paths.size() < RecentFiles::EntryCount)
        paths.append(QString());

    QString text = Header + QLatin1String(TextCodec::LineEnd);
    for (const QString &path : paths)
        text += path + QLatin1String(TextCodec::LineEnd);
    const QByteArray bytes = TextCodec::encode(text, TextEncoding::Windows1252);

    const QString folder = QFileInfo(settingsPath).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    return SafeWrite::writeFile(settingsPath, bytes).ok();
}

}
