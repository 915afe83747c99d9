#include "core/platform/saferead.h"

#include <QFile>
#include <QFileInfo>

#include <new>

namespace SafeRead {

std::optional<QByteArray> readFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MostBytes)
        return std::nullopt;
    try {
        QByteArray bytes = file.readAll();
        // The file may have grown since its size was taken.
        if (file.error() != QFileDevice::NoError || bytes.size() > MostBytes)
            return std::nullopt;
        return bytes;
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}

std::unique_ptr<QFile> openFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly) || file->size() > MostBytes)
        return nullptr;
    return file;
}

}
