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
// The headers and the quiz option are ASCII, which is the same bytes in either encoding of the
// file.
const QByteArrayView HeaderBytes("[Recent Files]");
const QByteArrayView StudyHeaderBytes("[Study History]");
const QByteArrayView QuizHeaderBytes("[Quiz]");
const QByteArrayView ForgivingAnswersOn("ForgivingAnswers=1");
constexpr int MostNewTermsPerDay = 9999;

// The study history section's lines as text, its header first; empty when there is none.
QString studySectionText(const QByteArray &bytes)
{
    TextLineReader lines(bytes);
    bool inSection = false;
    QString text;
    while (lines.next()) {
        const QByteArrayView line = lines.line();
        if (line.startsWith('['))
            inSection = line == StudyHeaderBytes;
        if (inSection && line.size() <= MostPathBytes + 32)
            text += lines.text(line) + QLatin1String(TextCodec::LineEnd);
    }
    return text;
}

// Whether the quiz section says the option is on. The path lines of the list are no headers.
bool forgivingAnswersIn(const QByteArray &bytes)
{
    TextLineReader lines(bytes);
    bool listSeen = false;
    int pathLinesLeft = 0;
    bool inQuizSection = false;
    bool forgiving = false;
    while (lines.next()) {
        const QByteArrayView line = lines.line();
        if (pathLinesLeft > 0) {
            --pathLinesLeft;
        } else if (!listSeen && line == HeaderBytes) {
            listSeen = true;
            pathLinesLeft = RecentFiles::EntryCount;
            inQuizSection = false;
        } else if (line.startsWith('[')) {
            inQuizSection = line == QuizHeaderBytes;
        } else if (inQuizSection && line.startsWith("ForgivingAnswers=")) {
            forgiving = line == ForgivingAnswersOn;
        }
    }
    return forgiving;
}

void appendQuizSection(QByteArray &bytes, bool forgivingAnswers)
{
    if (forgivingAnswers)
        bytes += QuizHeaderBytes.toByteArray() + TextCodec::LineEnd + ForgivingAnswersOn.toByteArray() + TextCodec::LineEnd;
}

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

Contents readContents(const QString &settingsPath)
{
    const std::optional<QByteArray> bytes = SafeRead::readFile(settingsPath);
    return bytes ? parseContents(*bytes) : Contents();
}

Contents parseContents(const QByteArray &bytes)
{
    return {parse(bytes), forgivingAnswersIn(bytes)};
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

StudySettings readStudySettings(const QString &settingsPath)
{
    const std::optional<QByteArray> bytes = SafeRead::readFile(settingsPath);
    return bytes ? parseStudySettings(*bytes) : StudySettings();
}

StudySettings parseStudySettings(const QByteArray &bytes)
{
    StudySettings settings;
    const QString section = studySectionText(bytes);
    for (const QString &line : section.split(QLatin1String(TextCodec::LineEnd))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString name = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        bool ok = false;
        if (name == QLatin1String("Folder") && isPathLength(value)) {
            settings.historyFolder = value;
        } else if (name == QLatin1String("Desired Retention")) {
            const double retention = value.toDouble(&ok);
            if (ok && retention >= FsrsScheduler::MinimumDesiredRetention
                && retention <= FsrsScheduler::MaximumDesiredRetention)
                settings.desiredRetention = retention;
        } else if (name == QLatin1String("New Terms per Day")) {
            const int count = value.toInt(&ok);
            if (ok && count >= 0 && count <= MostNewTermsPerDay)
                settings.newTermsPerDay = count;
        }
    }
    return settings;
}

bool write(const QString &settingsPath, const RecentFiles &recentFiles)
{
    return write(settingsPath, Contents{recentFiles});
}

bool write(const QString &settingsPath, const Contents &contents)
{
    const QString folder = QFileInfo(settingsPath).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    const std::optional<QByteArray> old = SafeRead::readFile(settingsPath);
    QByteArray bytes = bytesOf(contents.recentFiles, old ? studySectionText(*old) : QString());
    appendQuizSection(bytes, contents.forgivingAnswers);
    return SafeWrite::writeFile(settingsPath, bytes).ok();
}

QByteArray bytesOf(const Contents &contents)
{
    QByteArray bytes = bytesOf(contents.recentFiles);
    appendQuizSection(bytes, contents.forgivingAnswers);
    return bytes;
}

QString studySectionOf(const StudySettings &settings)
{
    const QLatin1String end(TextCodec::LineEnd);
    QString text = QString::fromLatin1(StudyHeaderBytes) + end;
    if (!settings.historyFolder.isEmpty() && !holdsLineBreak(settings.historyFolder)
        && isPathLength(settings.historyFolder))
        text += QStringLiteral("Folder=") + settings.historyFolder + end;
    text += QStringLiteral("Desired Retention=") + QString::number(settings.desiredRetention, 'f', 2) + end;
    text += QStringLiteral("New Terms per Day=") + QString::number(settings.newTermsPerDay) + end;
    return text;
}

bool writeStudySettings(const QString &settingsPath, const StudySettings &settings)
{
    const QString folder = QFileInfo(settingsPath).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    const std::optional<QByteArray> old = SafeRead::readFile(settingsPath);
    const Contents kept = old ? parseContents(*old) : Contents();
    QByteArray bytes = bytesOf(kept.recentFiles, studySectionOf(settings));
    appendQuizSection(bytes, kept.forgivingAnswers);
    return SafeWrite::writeFile(settingsPath, bytes).ok();
}

QByteArray bytesOf(const RecentFiles &recentFiles)
{
    return bytesOf(recentFiles, QString());
}

QByteArray bytesOf(const RecentFiles &recentFiles, const QString &keptText)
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
    return TextCodec::encode(text + keptText, TextEncoding::Windows1252);
}

}
