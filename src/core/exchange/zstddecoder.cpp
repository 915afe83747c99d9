/*
 * Expands zstd data in memory while holding the output to the caller's limit. A declared size over
 * the limit is refused before decoding; otherwise the data streams into a buffer that can grow to
 * one byte past the limit, which tells data that just fits from data that is too long. The result
 * starts as Damaged, and the early returns that set no status rely on that.
 */
#include "core/exchange/zstddecoder.h"

#include <zstd.h>

#include <algorithm>
#include <memory>

namespace ZstdDecoder {

namespace {

struct ContextFree
{
    void operator()(ZSTD_DCtx *context) const { ZSTD_freeDCtx(context); }
};

constexpr qint64 FirstChunk = qint64(1) << 20;

}

Result decompress(const QByteArray &compressed, qint64 limit)
{
    Result result;
    const unsigned long long declared = ZSTD_getFrameContentSize(compressed.constData(), size_t(compressed.size()));
    if (declared == ZSTD_CONTENTSIZE_ERROR)
        return result;
    if (declared != ZSTD_CONTENTSIZE_UNKNOWN && declared > quint64(limit)) {
        result.status = Status::TooLarge;
        return result;
    }
    const std::unique_ptr<ZSTD_DCtx, ContextFree> context(ZSTD_createDCtx());
    if (!context)
        return result;

    // The size a frame declares is only a hint: room for one byte more shows an overrun.
    qint64 capacity = declared == ZSTD_CONTENTSIZE_UNKNOWN ? std::min(FirstChunk, limit + 1)
                                                           : qint64(declared) + 1;
    QByteArray out(qsizetype(capacity), Qt::Uninitialized);
    ZSTD_inBuffer in{compressed.constData(), size_t(compressed.size()), 0};
    ZSTD_outBuffer output{out.data(), size_t(out.size()), 0};
    size_t pending = 0;
    // A nonzero pending means the current frame is unfinished or still has output to flush, so the
    // loop goes on after the input is used up. At zero with input left, the next frame begins.
    while (in.pos < in.size || pending != 0) {
        if (output.pos == output.size) {
            // With a limit of 3 MiB and no declared size, the buffer grows from 1 MiB to 2 MiB to
            // 3 MiB plus one byte; full at that size, it is over the limit.
            if (qint64(output.size) > limit) {
                result.status = Status::TooLarge;
                return result;
            }
            capacity = std::min(capacity * 2, limit + 1);
            out.resize(qsizetype(capacity));
            // Resizing can move the buffer, so the pointer is set again; output.pos stays, and
            // decoding continues where it stopped.
            output.dst = out.data();
            output.size = size_t(out.size());
        }
        const size_t before = in.pos + output.pos;
        pending = ZSTD_decompressStream(context.get(), &output, &in);
        if (ZSTD_isError(pending))
            return result;
        // Input used up while a frame is still open: the data was cut short.
        if (in.pos == in.size && pending != 0 && output.pos < output.size && in.pos + output.pos == before)
            return result;
    }
    // The last step can fill the extra byte and end the loop before the check inside it runs
    // again.
    if (qint64(output.pos) > limit) {
        result.status = Status::TooLarge;
        return result;
    }
    out.resize(qsizetype(output.pos));
    result.status = Status::Decoded;
    result.bytes = std::move(out);
    return result;
}

}
