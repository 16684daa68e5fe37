/*
 * Compresses a buffer into one bzip2 stream and expands one or more streams laid end to end. Both
 * directions loop over the library with a fresh input slice and output window each time, and
 * advance their positions by what the library reports as used. Each way out after a successful
 * init ends the library's stream, which frees its working memory.
 */
#include "Engine/Codec/BZip2.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include <bzlib.h>

namespace Engine {

namespace {
// The library counts in unsigned ints; feed it in slices that fit.
constexpr size_t kSlice = 1u << 30;

bool fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}
}  // namespace

Bytes BZip2::compress(ByteView data, int blockSizeLevel) {
    blockSizeLevel = std::clamp(blockSizeLevel, 1, 9);
    bz_stream s;
    std::memset(&s, 0, sizeof s);
    if (BZ2_bzCompressInit(&s, blockSizeLevel, 0, 0) != BZ_OK) return {};
    // The library's stated worst case is the input plus 1% plus 600 bytes, so 1000 bytes get 1610
    // and the doubling below is seldom needed.
    Bytes out(data.size() + data.size() / 100 + 600);
    size_t inPos = 0, outPos = 0;
    int rc = BZ_RUN_OK;
    while (true) {
        size_t inChunk = std::min(kSlice, data.size() - inPos);
        s.next_in = const_cast<char*>(reinterpret_cast<const char*>(data.data() + inPos));
        s.avail_in = static_cast<unsigned>(inChunk);
        if (outPos == out.size()) out.resize(out.size() * 2);
        size_t outChunk = std::min(kSlice, out.size() - outPos);
        s.next_out = reinterpret_cast<char*>(out.data() + outPos);
        s.avail_out = static_cast<unsigned>(outChunk);
        // Once finishing has begun, the library insists on the finish action and on exactly the
        // input it left unread. Recomputing the slice from inPos meets both demands.
        bool last = inPos + inChunk == data.size();
        rc = BZ2_bzCompress(&s, last ? BZ_FINISH : BZ_RUN);
        inPos += inChunk - s.avail_in;
        outPos += outChunk - s.avail_out;
        if (rc == BZ_STREAM_END) break;
        if (rc != BZ_RUN_OK && rc != BZ_FINISH_OK) {
            BZ2_bzCompressEnd(&s);
            return {};
        }
    }
    BZ2_bzCompressEnd(&s);
    out.resize(outPos);
    return out;
}

std::optional<Bytes> BZip2::decompress(ByteView data, std::string* error, size_t maxOutput) {
    Bytes out;
    out.reserve(std::min(maxOutput, data.size() * 4 + 64));
    size_t inPos = 0;
    bool any = false;
    // The second condition sends empty input through the loop once, so it fails as a truncated
    // stream instead of giving an empty result.
    while (inPos < data.size() || !any) {
        bz_stream s;
        std::memset(&s, 0, sizeof s);
        if (BZ2_bzDecompressInit(&s, 0, 0) != BZ_OK) return fail(error, "bzip2: out of memory"), std::nullopt;
        int rc = BZ_OK;
        while (rc == BZ_OK) {
            size_t inChunk = std::min(kSlice, data.size() - inPos);
            s.next_in = const_cast<char*>(reinterpret_cast<const char*>(data.data() + inPos));
            s.avail_in = static_cast<unsigned>(inChunk);
            if (out.size() == out.capacity()) out.reserve(std::max<size_t>(out.capacity() * 2, 4096));
            size_t before = out.size();
            size_t room = std::min(kSlice, out.capacity() - before);
            // The vector is stretched over its spare capacity for the library to write into, then
            // cut back below to the bytes really produced.
            out.resize(before + room);
            s.next_out = reinterpret_cast<char*>(out.data() + before);
            s.avail_out = static_cast<unsigned>(room);
            rc = BZ2_bzDecompress(&s);
            inPos += inChunk - s.avail_in;
            out.resize(before + room - s.avail_out);
            // Checked after each pass; output of exactly maxOutput bytes is still accepted.
            if (out.size() > maxOutput) {
                BZ2_bzDecompressEnd(&s);
                return fail(error, "bzip2: the output is larger than allowed"), std::nullopt;
            }
            // No input left while output room remains means the decoder is waiting for bytes that
            // do not exist. With the output full it may still hold data, so the loop goes round
            // again.
            if (rc == BZ_OK && s.avail_in == 0 && inPos == data.size() && s.avail_out != 0) {
                BZ2_bzDecompressEnd(&s);
                return fail(error, "bzip2: the data ends inside a stream"), std::nullopt;
            }
        }
        BZ2_bzDecompressEnd(&s);
        // Bytes after a finished stream must start another one, so trailing junk fails the whole
        // call.
        if (rc != BZ_STREAM_END) {
            const char* what = rc == BZ_DATA_ERROR_MAGIC ? "not bzip2 data" : "damaged data";
            return fail(error, std::string("bzip2: ") + what), std::nullopt;
        }
        any = true;
    }
    return out;
}

}  // namespace Engine
