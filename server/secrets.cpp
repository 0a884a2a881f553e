/*
 * Draws random ids and numbers, hashes text and compares secrets. `RandomHex` takes its bytes from
 * OpenSSL whether or not a seed is set. Only `RandomBelow` turns to the generator that `SeedDraws`
 * fills, which all threads share under one mutex.
 */
#include "secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

// Two digits for each byte, leading zero included, so 10 bytes always give 20 characters.
std::string Hex(const std::vector<unsigned char>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

struct SeededDraws {
    std::mutex mutex;
    std::optional<std::mt19937> source;
};

SeededDraws& Seeded() {
    static SeededDraws draws;
    return draws;
}

}  // namespace

std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("no source of randomness");
    return Hex(random);
}

int RandomBelow(int bound) {
    // Both ends count, so `bound` must be at least 1: a bound of 6 draws from 0 to 5.
    std::uniform_int_distribution draw(0, bound - 1);
    SeededDraws& seeded = Seeded();
    {
        // Held during the draw too, because drawing advances the shared generator.
        const std::lock_guard lock(seeded.mutex);
        if (seeded.source) return draw(*seeded.source);
    }
    std::random_device source;
    return draw(source);
}

void SeedDraws(unsigned seed) {
    SeededDraws& seeded = Seeded();
    const std::lock_guard lock(seeded.mutex);
    seeded.source.emplace(seed);
}

std::string Sha256Hex(std::string_view text) {
    std::vector<unsigned char> digest(SHA256_DIGEST_LENGTH);
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return Hex(digest);
}

bool SameSecret(std::string_view a, std::string_view b) {
    // The sizes come first because `CRYPTO_memcmp` reads the same number of bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}
