#include "engine/render/versions.h"

#include <atomic>

std::uint64_t NextVersion() {
    // Textures are made on worker threads too.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}
