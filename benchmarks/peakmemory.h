#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The peak resident size of this process image in KiB (VmHWM), -1 when it cannot be read. Not
// getrusage's ru_maxrss: that one keeps the peak of the process before its exec, which for a
// benchmark's child process is a copy of the parent.
inline long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}
