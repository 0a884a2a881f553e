/*
 * One generator serves both `Range` functions, so an added or dropped draw shifts every number
 * after it for the same seed. `NewGuid` draws from the system instead and leaves that sequence
 * alone.
 */
#include "platform/random.h"

#include <fmt/core.h>

#include <cmath>
#include <random>

namespace Random {
namespace {

std::mt19937& Source() {
    static std::mt19937 source(std::random_device{}());
    return source;
}

}  // namespace

void Seed(unsigned seed) {
    Source().seed(seed);
}

int Range(int min, int maxExclusive) {
    // The distribution includes both ends, hence the minus 1: `Range(0, 3)` gives 0, 1 or 2. An
    // empty range takes nothing from the generator.
    return min < maxExclusive ? std::uniform_int_distribution(min, maxExclusive - 1)(Source()) : min;
}

float Range(float min, float max) {
    return std::lerp(min, max, std::uniform_real_distribution<float>()(Source()));
}

}  // namespace Random

std::string NewGuid() {
    std::random_device system;
    // Keeps the top `count` bits of a 32-bit draw; `count` must be from 1 to 32, as a shift by 32
    // is undefined.
    const auto bits = [&](int count) { return system() >> (32 - count); };
    constexpr unsigned VERSION_4 = 0x4000;
    constexpr unsigned VARIANT_1 = 0x8000;
    // The fixed bits make the third group start with 4 and the fourth with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), VERSION_4 | bits(12),
                       VARIANT_1 | bits(14), bits(16), bits(32));
}
