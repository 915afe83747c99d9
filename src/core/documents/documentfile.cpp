/*
 * Picks the path of a generated document, formats its date line and turns its text into bytes for
 * writing. chooseLocation() probes names through an ExistsTest whose empty result means that the
 * folder cannot be searched. encode() and write() hand their work to TextCodec and SafeWrite, and
 * the two PDF helpers look at the path string alone.
 */
#include "core/documents/documentfile.h"

#include "core/database/textcodec.h"
#include "core/platform/safewrite.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace DocumentFile {

namespace {

QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

}

std::optional<bool> fileExists(const QString &path)
{
    // A path without "/" gives an empty folder, which is no directory, so the answer is nothing
    // rather than false.
    const QFileInfo folder(path.left(path.lastIndexOf(u'/') + 1));
    if (!folder.isDir() || !folder.isReadable() || !folder.isExecutable())
        return std::nullopt;
    return QFileInfo::exists(path);
}

Location chooseLocation(const QString &namePrefix, int lastNumber, const QString &startPath,
                        const QString &fallbackFolder, const ExistsTest &exists)
{
    const auto nameOf = [&namePrefix](int n) { return namePrefix + QString::number(n) + u".TXT"_s; };
    Location location;
    location.folder = startPath.left(startPath.lastIndexOf(u'/') + 1);
    if (location.folder.isEmpty())
        location.folder = withSlash(fallbackFolder);
    for (int n = 1; n < lastNumber; ++n) {
        location.fileName = nameOf(n);
        const std::optional<bool> found = exists(location.path());
        if (!found) {
            // The number that failed is not tried again: if TEST_1.TXT cannot be tested, the
            // search goes on with TEST_2.TXT in the fallback folder. If that folder fails too, the
            // loop runs out and lastNumber is used.
            location.folder = withSlash(fallbackFolder);
            continue;
        }
        if (!*found)
            return location;
    }
    location.fileName = nameOf(lastNumber);
    return location;
}

QString timeGenerated(const QDateTime &when, const QLocale &locale)
{
    const QDate date = when.date();
    const QTime time = when.time();
    // Hours 0 and 12 both print as 12; hour 21 prints as 09 with PM.
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return u"%1, %2 %3, %4 %5:%6 %7"_s
        .arg(locale.dayName(date.dayOfWeek(), QLocale::LongFormat),
             locale.monthName(date.month(), QLocale::LongFormat))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? u"AM"_s : u"PM"_s);
}

QByteArray encode(const QString &text)
{
    return TextCodec::encode(text, TextEncoding::Windows1252);
}

bool write(const QString &path, const QByteArray &bytes)
{
    return SafeWrite::writeFile(path, bytes).ok();
}

bool isPdfPath(const QString &path)
{
    return path.endsWith(u".pdf"_s, Qt::CaseInsensitive);
}

QString pdfPathBeside(const QString &textPath)
{
    const qsizetype slash = textPath.lastIndexOf(u'/');
    // A dot before the last "/" belongs to a folder: "/a.b/notes" becomes "/a.b/notes.pdf", while
    // "/a/notes.txt" becomes "/a/notes.pdf".
    const qsizetype dot = textPath.lastIndexOf(u'.');
    // A name that only begins with a dot has no extension to replace.
    const QString base = dot > slash + 1 ? textPath.left(dot) : textPath;
    return base + u".pdf"_s;
}

}
