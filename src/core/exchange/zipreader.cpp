/*
 * Reads single members of a zip archive into memory through libzip, from a file path or from
 * bytes. Opening first drops the earlier archive; contains() and read() then look names up in the
 * open one and, with none open, report the member as absent. Once read() has found a member its
 * status is Damaged until a later step proves otherwise, so an early return needs no status of its
 * own.
 */
#include "core/exchange/zipreader.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <memory>

namespace {

struct FileClose
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

}

ZipReader::~ZipReader()
{
    close();
}

void ZipReader::close()
{
    // The archive goes before m_bytes is cleared, because libzip reads that buffer in place.
    // Discarding closes it without writing anything.
    if (m_archive)
        zip_discard(m_archive);
    m_archive = nullptr;
    m_bytes.clear();
}

bool ZipReader::openFile(const QString &path)
{
    close();
    // A folder, a device or a pipe is no archive, and reading one might never end.
    if (!QFileInfo(path).isFile())
        return false;
    int error = 0;
    m_archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    return m_archive != nullptr;
}

bool ZipReader::openBytes(const QByteArray &bytes)
{
    close();
    m_bytes = bytes;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(m_bytes.constData(), zip_uint64_t(m_bytes.size()), 0, &error);
    if (source)
        m_archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    // A successful open takes over the source; after a failed one it still belongs to this
    // function.
    if (source && !m_archive)
        zip_source_free(source);
    zip_error_fini(&error);
    if (!m_archive)
        m_bytes.clear();
    return m_archive != nullptr;
}

bool ZipReader::contains(const char *name) const
{
    return m_archive && zip_name_locate(m_archive, name, ZIP_FL_ENC_RAW) >= 0;
}

ZipReader::Member ZipReader::read(const char *name, qint64 limit) const
{
    Member member;
    const zip_int64_t index = m_archive ? zip_name_locate(m_archive, name, ZIP_FL_ENC_RAW) : -1;
    if (index < 0)
        return member;
    member.status = Status::Damaged;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_archive, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return member;
    if (stat.size > quint64(limit)) {
        member.status = Status::TooLarge;
        return member;
    }
    const std::unique_ptr<zip_file_t, FileClose> file(zip_fopen_index(m_archive, zip_uint64_t(index), 0));
    if (!file)
        return member;
    // One byte more than claimed: a member that fills it holds more than it says.
    QByteArray bytes(qsizetype(stat.size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const zip_int64_t n = zip_fread(file.get(), bytes.data() + got, zip_uint64_t(bytes.size() - got));
        if (n < 0)
            return member;
        if (n == 0)
            break;
        got += qsizetype(n);
    }
    // With a claimed size of 100 the buffer holds 101 bytes: matching data stops at 100 when a
    // read returns 0, longer data reaches 101, and shorter data ends below 100.
    if (got != qsizetype(stat.size))
        return member;
    bytes.resize(got);
    member.status = Status::Read;
    member.bytes = std::move(bytes);
    return member;
}
