#include "core/memory/deviceid.h"

#include "core/memory/studylog.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace DeviceId {

namespace {

QString readId(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString id = QString::fromLatin1(file.read(128)).trimmed();
    return StudyLog::isDeviceName(id) ? id : QString();
}

QString newId()
{
    const quint64 value = QRandomGenerator::system()->generate64();
    return QString::number(value, 16).rightJustified(16, QLatin1Char('0'));
}

// Writes the id to a file of its own first and then links it to `path`, so a reader never sees
// a half-written id, and of two programs starting at once only one id is kept.
bool keep(const QString &id, const QString &path, bool replace)
{
    QByteArray temporary = QFile::encodeName(path + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    const QByteArray bytes = id.toLatin1() + '\n';
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    const QByteArray target = QFile::encodeName(path);
    const bool placed = written
        && (replace ? ::rename(temporary.constData(), target.constData()) == 0
                    : ::link(temporary.constData(), target.constData()) == 0);
    ::unlink(temporary.constData());
    return placed;
}

}

QString loadOrCreate(const QString &settingsFolder)
{
    const QString path = settingsFolder + QLatin1Char('/') + FileName;
    const QString kept = readId(path);
    if (!kept.isEmpty())
        return kept;
    const QString id = newId();
    if (!QDir().mkpath(settingsFolder))
        return id;
    const bool replace = QFile::exists(path);
    if (keep(id, path, replace))
        return id;
    // Another program made one first.
    const QString other = readId(path);
    return other.isEmpty() ? id : other;
}

}
