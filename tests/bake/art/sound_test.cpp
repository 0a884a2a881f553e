/*
 * Holds the generated samples to limits: clips stay short, within a range of loudness, and start
 * and end at zero, while the music has to run on smoothly from its last sample to its first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sound/clips.h"
#include "sound/music.h"

namespace {

float Peak(const std::vector<float>& samples) {
    // The projection only ranks the samples; max returns the sample itself, perhaps negative,
    // hence the outer abs.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

TEST(ArtBakeSound, ClipsAreAudibleShortAndBeginAndEndInSilence) {
    for (const auto& [name, clip] : Clips()) {
        SCOPED_TRACE(name);
        const std::vector<float>& samples = clip.channels.at(0);
        EXPECT_GT(Peak(samples), 0.1);
        EXPECT_LT(Peak(samples), 0.5);
        EXPECT_LT(samples.size(), 5u * sampleRate);
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
    }
}

TEST(ArtBakeSound, MusicLoopsForAMinuteWithoutASeam) {
    const Track music = Music();
    for (const std::vector<float>& samples : music.channels) {
        EXPECT_GE(samples.size(), 60u * sampleRate);
        EXPECT_LT(Peak(samples), 0.5);
        // It is still sounding at the end, and each sample across the seam follows from the two before it.
        EXPECT_GT(Peak({samples.end() - 1000, samples.end()}), 0.005);
        // Wraps around the loop, so -1 is the last sample and 0 the first.
        const auto at = [&](int index) { return samples[(samples.size() + index) % samples.size()]; };
        // Each sample has to lie near the straight line through the two before it; a jump at the
        // seam would break that.
        for (int i = -2; i <= 2; ++i) EXPECT_NEAR(at(i), 2 * at(i - 1) - at(i - 2), 2e-4);
    }
}

}  // namespace
