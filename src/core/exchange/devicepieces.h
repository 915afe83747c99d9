#pragma once

#include <QByteArray>
#include <QIODevice>

// The bytes of a file an import reads, a piece at a time from its start, so that the file is
// never in memory whole: at most SafeRead::MostBytes in all, as for a file read whole.
class DevicePieces
{
public:
    static constexpr qint64 PieceSize = qint64(1) << 16;

    // The device is open for reading and outlives the pieces.
    explicit DevicePieces(QIODevice &device);

    // Back to the first byte; false, and failed(), when the device cannot go there.
    bool rewind();
    // The next piece of at most PieceSize bytes; empty at the end and after a failure.
    QByteArray next();
    // A read failed, or the device held more than SafeRead::MostBytes.
    bool failed() const { return m_failed; }

private:
    QIODevice &m_device;
    qint64 m_read = 0;
    bool m_failed = false;
};
