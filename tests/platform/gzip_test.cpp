#include "platform/gzip.h"

#include <gtest/gtest.h>

namespace {

TEST(Gzip, UnpacksWhatItPacks) {
    std::string noise;
    for (int i = 0; i < 100'000; ++i) noise.push_back(static_cast<char>((i * 7919 + i / 13) % 251));
    for (const std::string& bytes : {std::string(), std::string("a"), std::string(1 << 20, 'z'), noise}) {
        const std::string packed = Gzip::Compress(bytes);
        EXPECT_TRUE(packed.starts_with("\x1F\x8B"));
        EXPECT_EQ(Gzip::Decompress(packed, bytes.size()), bytes);
    }
}

TEST(Gzip, RefusesDamagedDataAndCapsWhatItUnpacks) {
    const std::string bytes(8 << 20, '\0');
    const std::string packed = Gzip::Compress(bytes);
    ASSERT_LT(packed.size(), 64u << 10);
    EXPECT_EQ(Gzip::Decompress(packed, bytes.size() - 1), std::nullopt);
    EXPECT_EQ(Gzip::Decompress(packed, 1 << 20), std::nullopt);

    EXPECT_EQ(Gzip::Decompress(packed.substr(0, packed.size() / 2), bytes.size()), std::nullopt);
    EXPECT_EQ(Gzip::Decompress("plain text", 100), std::nullopt);
    EXPECT_EQ(Gzip::Decompress("", 100), std::nullopt);
    std::string damaged = Gzip::Compress("a line of text that is long enough to damage");
    damaged[damaged.size() - 6] ^= 0x55;  // The checksum no longer matches.
    EXPECT_EQ(Gzip::Decompress(damaged, 1000), std::nullopt);
}

}  // namespace
