// Packed downloads. Damaged data answers nothing, and no answer outgrows its cap; what is packed unpacks the same.

#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "platform/gzip.h"

namespace {

constexpr std::size_t MAX_SIZE = 1 << 20;  // Bytes; small, so that bombs are cut off soon.

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = FuzzInput::Text(data, size);
    if (const std::optional<std::string> unpacked = Gzip::Decompress(bytes, MAX_SIZE)) {
        if (unpacked->size() > MAX_SIZE) std::abort();
    }
    if (Gzip::Decompress(Gzip::Compress(bytes), bytes.size()) != bytes) std::abort();
    return 0;
}
