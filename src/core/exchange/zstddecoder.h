#pragma once

#include <QByteArray>

// Decompressing the zstd members of an Anki package, in memory, never past a limit.
namespace ZstdDecoder {

enum class Status {
    Decoded,
    // The data declares or expands to more than the limit; decoding stopped there.
    TooLarge,
    // Not zstd data, or cut short.
    Damaged,
};

struct Result
{
    Status status = Status::Damaged;
    QByteArray bytes;
};

// All the frames of `compressed`, one after another.
Result decompress(const QByteArray &compressed, qint64 limit);

}
