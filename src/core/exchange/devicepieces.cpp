/*
 * Reads a device piece by piece and counts the bytes, giving empty pieces once a read fails or the
 * count passes the limit. A failure is final: rewind() starts the count again but leaves m_failed
 * set.
 */
#include "core/exchange/devicepieces.h"

#include "core/platform/saferead.h"

DevicePieces::DevicePieces(QIODevice &device) : m_device(device) {}

bool DevicePieces::rewind()
{
    m_read = 0;
    if (!m_device.seek(0))
        m_failed = true;
    return !m_failed;
}

QByteArray DevicePieces::next()
{
    if (m_failed)
        return {};
    QByteArray piece(PieceSize, Qt::Uninitialized);
    const qint64 got = m_device.read(piece.data(), PieceSize);
    if (got < 0) {
        m_failed = true;
        return {};
    }
    m_read += got;
    // The file grew past the limit while it was read.
    if (m_read > SafeRead::MostBytes) {
        m_failed = true;
        return {};
    }
    piece.truncate(got);
    return piece;
}
