#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

// What the study file and the test file share: where they go, the date line, the bytes.
namespace DocumentFile {

struct Location
{
    QString folder; // ends with "/"
    QString fileName;
    QString path() const { return folder + fileName; }
};

// Whether a file exists; nothing when the folder could not be searched.
using ExistsTest = std::function<std::optional<bool>(const QString &path)>;
// The real test: a folder that is not a readable directory cannot be searched.
std::optional<bool> fileExists(const QString &path);

// The folder of `startPath` (up to and including its last "/") and the first free
// `namePrefix` + n + ".TXT" there, n from 1 to lastNumber - 1, else the name with lastNumber,
// which then replaces a file of that name. When the folder cannot be searched the numbering goes
// on in `fallbackFolder` with the next number. At most lastNumber - 1 tests are made.
Location chooseLocation(const QString &namePrefix, int lastNumber, const QString &startPath,
                        const QString &fallbackFolder, const ExistsTest &exists = fileExists);

// "Monday, March 04, 2024 09:05 PM" with the weekday and month names of `locale`.
QString timeGenerated(const QDateTime &when, const QLocale &locale);

// Windows-1252 when every character fits, else UTF-8 with a byte order mark, so nothing typed
// is lost.
QByteArray encode(const QString &text);

// Replaces the file at `path` whole, or leaves it as it was; false when it could not be written.
bool write(const QString &path, const QByteArray &bytes);

// Whether `path` names a PDF file: it ends in ".pdf", in any case.
bool isPdfPath(const QString &path);
// The PDF beside a text file: the same name with ".pdf" for its extension.
QString pdfPathBeside(const QString &textPath);

}
