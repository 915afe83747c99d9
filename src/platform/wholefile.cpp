/*
 * Reads a regular file into memory, or gives nothing on failure.
 */
#include "wholefile.h"

#include <QFile>
#include <QFileInfo>

namespace WholeFile {

std::optional<QByteArray> read(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll returns what it got before an error, so only this check tells a partial read.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

}
