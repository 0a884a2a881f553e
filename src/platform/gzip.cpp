/*
 * Packs and unpacks gzip data held in memory, using zlib. Packing reserves room for the worst case
 * and finishes in one call, while unpacking goes block by block because the final size is unknown.
 */
#include "platform/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <new>

namespace Gzip {
namespace {

constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;  // The 16 asks for a gzip wrapper.

z_stream StreamOver(std::string_view bytes) {
    return {.next_in = reinterpret_cast<const Bytef*>(bytes.data()), .avail_in = static_cast<uInt>(bytes.size())};
}

void SetOutput(z_stream& stream, char* bytes, std::size_t size) {
    stream.next_out = reinterpret_cast<Bytef*>(bytes);
    stream.avail_out = static_cast<uInt>(size);
}

}  // namespace

std::string Compress(std::string_view bytes) {
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY)) {
        throw std::bad_alloc();
    }
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> cleanUp(&stream, deflateEnd);
    // `deflateBound` gives an upper limit for these settings, so the single call with Z_FINISH has
    // room to complete; the string is then cut to the real length.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    SetOutput(stream, packed.data(), packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    return packed;
}

std::optional<std::string> Decompress(std::string_view bytes, std::size_t maxSize) {
    z_stream stream = StreamOver(bytes);
    if (inflateInit2(&stream, GZIP_WINDOW_BITS)) throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, inflateEnd);
    std::string unpacked;
    int status = Z_OK;
    // Input that ends too early brings Z_BUF_ERROR once no progress is possible, which ends the
    // loop without Z_STREAM_END.
    while (status == Z_OK) {
        char block[16384];
        SetOutput(stream, block, sizeof block);
        status = inflate(&stream, Z_NO_FLUSH);
        unpacked.append(block, sizeof block - stream.avail_out);
        // Checked after each block, so a small input that unpacks hugely exceeds the limit by at
        // most 16384 bytes in memory.
        if (unpacked.size() > maxSize) return std::nullopt;
    }
    if (status != Z_STREAM_END) return std::nullopt;
    return unpacked;
}

}  // namespace Gzip
