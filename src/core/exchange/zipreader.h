#pragma once

#include <QByteArray>
#include <QString>

struct zip;

// The members of a zip archive, read into memory one at a time and never past a limit: an
// archive named by its path is not read whole, so its other members (an Anki package's media)
// cost nothing.
class ZipReader
{
public:
    enum class Status {
        Read,
        Missing,
        // The member claims more than the limit; it was not read.
        TooLarge,
        // Its data is broken: bad compressed data, a wrong checksum, more or less data than it
        // claims, a method or an encryption that cannot be read.
        Damaged,
    };

    struct Member
    {
        Status status = Status::Missing;
        QByteArray bytes;
    };

    ZipReader() = default;
    ~ZipReader();
    ZipReader(const ZipReader &) = delete;
    ZipReader &operator=(const ZipReader &) = delete;

    // False when the path is no readable regular file or the file no zip archive.
    bool openFile(const QString &path);
    // False when the bytes are no zip archive.
    bool openBytes(const QByteArray &bytes);

    bool contains(const char *name) const;
    Member read(const char *name, qint64 limit) const;

private:
    void close();

    zip *m_archive = nullptr;
    // The archive opened from bytes; libzip reads it in place.
    QByteArray m_bytes;
};
