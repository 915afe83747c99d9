/*
 * Collects named byte arrays and packs them into a zip archive whose output is itself a memory
 * buffer. Adding only appends to a list; finish() hands the entries to libzip, closes the archive,
 * which is when they are compressed and written, and reads the result back out of the buffer. The
 * list is left as it was.
 */
#include "core/exchange/zipwriter.h"

#include <zip.h>


void ZipWriter::add(const QString &name, const QByteArray &bytes)
{
    m_entries.append({name, bytes});
}

namespace {

// Reads the finished archive out of its buffer source.
std::optional<QByteArray> contents(zip_source_t *source)
{
    if (zip_source_open(source) != 0)
        return std::nullopt;
    std::optional<QByteArray> bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        QByteArray all(qsizetype(stat.size), Qt::Uninitialized);
        // A short or failed read leaves the result empty, so part of an archive is not returned.
        if (zip_source_read(source, all.data(), stat.size) == zip_int64_t(stat.size))
            bytes = std::move(all);
    }
    zip_source_close(source);
    return bytes;
}

}

std::optional<QByteArray> ZipWriter::finish(const QDateTime &modified) const
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (!buffer)
        return std::nullopt;
    // The archive frees its source when it closes; this one must outlive it to be read.
    zip_source_keep(buffer);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
    if (!archive) {
        // Two references are held here, one from creating the buffer and one from keeping it; the
        // failed open took neither.
        zip_source_free(buffer);
        zip_source_free(buffer);
        return std::nullopt;
    }
    bool ok = true;
    const time_t time = time_t(modified.toSecsSinceEpoch());
    for (const Entry &entry : m_entries) {
        // The source points at the entry's bytes without copying them, so m_entries must stay
        // unchanged until zip_close() has read them.
        zip_source_t *member = zip_source_buffer(archive, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        const zip_int64_t index =
            member ? zip_file_add(archive, entry.name.toUtf8().constData(), member, ZIP_FL_ENC_UTF_8) : -1;
        // A name added twice ends here as well, since no overwrite flag is passed. The archive
        // owns the member source only after a successful add.
        if (index < 0) {
            if (member)
                zip_source_free(member);
            ok = false;
            break;
        }
        ok = zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0) == 0
            && zip_file_set_mtime(archive, zip_uint64_t(index), time, 0) == 0;
        if (!ok)
            break;
    }
    std::optional<QByteArray> bytes;
    if (ok && zip_close(archive) == 0)
        bytes = contents(buffer);
    else
        zip_discard(archive);
    // Gives up the reference kept above; closing or discarding the archive released the other.
    zip_source_free(buffer);
    return bytes;
}
