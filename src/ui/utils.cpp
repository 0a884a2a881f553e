/*
 * Collects stateless helpers for screens: arithmetic, time, version comparison, click sounds, text
 * outlines and texture loading. The two texture loaders share CompressTexture and put their work
 * into a TextureLoad.
 */
#include "ui/utils.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <vector>

#include "core/audio_manager.h"
#include "core/strings.h"
#include "engine/scene/scene_node.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/phone/plugins.h"

namespace {

constexpr const char* CLICK_SOUND_KEY = "click-sound";

void buttonClickSound() {
    if (AudioManager::Instance) AudioManager::Instance->PlayUIClick();
}

// Only adapts the click sound to the toggle's signature; switching on and switching off sound the
// same.
void toggleChangeSound(bool /*isOn*/) {
    buttonClickSound();
}

/// Null for a part that is no decimal number.
std::optional<long long> VersionPart(std::string_view part) {
    long long value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be read: "12b", an empty part and a number too large for long long all
    // give null.
    if (error != std::errc() || end != part.data() + part.size() || part.empty()) return std::nullopt;
    return value;
}

}  // namespace

float Utils::FloatMod(float a, float mod) {
    // fmod keeps the sign of its first argument, so -1 by 5 gives -1; adding 5 and taking the
    // remainder again gives 4. For a positive `mod` the result is never negative.
    return std::fmod(std::fmod(a, mod) + mod, mod);
}

int Utils::IntMod(int a, int mod) {
    // The same wrap for whole numbers: -1 by 5 gives 4. `mod` must not be 0.
    return ((a % mod) + mod) % mod;
}

std::string Utils::TimeIntervalToSection(float interval) {
    constexpr int MILLISECONDS_PER_SECTION = 500;
    // A section is half a second: 1.7 seconds are 1700 milliseconds, and the whole division by 500
    // gives "3".
    return std::to_string(static_cast<int>(std::floor(interval * 1000)) / MILLISECONDS_PER_SECTION);
}

std::int64_t Utils::GetTick() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    // The offset comes from the local time of this very moment, so it includes daylight saving:
    // one hour ahead of universal time adds 3,600,000 milliseconds.
    localtime_r(&seconds, &local);
    // The local wall clock, read as if it were universal time.
    return duration_cast<milliseconds>(now.time_since_epoch()).count() + std::int64_t{local.tm_gmtoff} * 1000;
}

bool Utils::HasNewVersion(std::string_view newVersion) {
    return HasNewVersion(newVersion, Device::VersionName());
}

bool Utils::HasNewVersion(std::string_view newVersion, std::string_view appVersion) {
    const std::vector<std::string> theirs = Strings::Split(newVersion, '.');
    const std::vector<std::string> ours = Strings::Split(appVersion, '.');
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        const std::optional<long long> a = VersionPart(theirs[i]);
        // A part our version lacks counts as 0, so "1.2.0" is not newer than "1.2", but "1.2.1"
        // is.
        const std::optional<long long> b = i < ours.size() ? VersionPart(ours[i]) : 0LL;
        // A part that is no number ends the comparison with no new version, unless an earlier part
        // has already decided.
        if (!a || !b) return false;
        // The first difference decides, by number and not by text: "1.10" is newer than "1.9".
        if (*a != *b) return *a > *b;
    }
    return false;
}

void Utils::BindAllButtonClickSound(SceneNode& target) {
    for (Button* button : target.GetAllBelow<Button>(Search::All))
        button->onClick.Set(CLICK_SOUND_KEY, buttonClickSound);
    for (Toggle* toggle : target.GetAllBelow<Toggle>(Search::All)) {
        toggle->onValueChanged.Set(CLICK_SOUND_KEY, toggleChangeSound);
    }
}

void Utils::CheckAllFontOutlineSize(SceneNode& target) {
    for (TextOutline* outline : target.GetAllBelow<TextOutline>(Search::All)) {
        // Width 2 becomes 1 and anything wider becomes 2; thinner outlines stay. A second call
        // would thin again, taking 3 to 2 and then to 1.
        if (outline->width == 2) {
            outline->width = 1;
        } else if (outline->width > 2) {
            outline->width = 2;
        }
    }
}

void Utils::ImageFadeIn(Image& /*image*/) {}

void Utils::CompressTexture(Texture& texture) {
    constexpr int BLOCK = 4;  // Pixels across a block of the platforms' texture compression.
    // A texture whose width is not a multiple of 4 stays uncompressed.
    if (texture.Width() % BLOCK == 0) texture.Compress();
}

TextureLoad Utils::LoadCompressed(std::string bytes) {
    // The bytes move into the closure, so the load owns them and does not depend on the caller's
    // string.
    return TextureLoad([bytes = std::move(bytes)] {
        TexturePtr texture = Texture::Create(DecodeImage(bytes));
        CompressTexture(*texture);
        return texture;
    });
}

TextureLoad Utils::LoadCompressedFile(std::filesystem::path path) {
    // Only the path is captured; the file is read when the load runs, so it must still be there
    // then.
    return TextureLoad([path = std::move(path)] {
        TexturePtr texture = Texture::Create(DecodeImage(Files::Read(path)));
        CompressTexture(*texture);
        return texture;
    });
}

void Utils::ScanFile(const std::string& path) {
    PluginObject::OpenClass("media.MediaScanner").Call("ScanFile", {path});
}
