// Pictures from the content server and from the player's own files: anything that is not a sound JPEG or PNG throws
// `ImageError`, and a picture that decodes has all its pixels.

#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "platform/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const Bitmap bitmap = DecodeImage(FuzzInput::Text(data, size));
        const auto pixels = static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4;
        if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.pixels.size() != pixels) std::abort();
    } catch (const ImageError&) {
    }
    return 0;
}
