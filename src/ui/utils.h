#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/render/texture_load.h"

class Image;
class SceneNode;

/// Small operations that every screen shares, and the coins that fly to the counter when the player earns some.
namespace Utils {

/// From 0 up to `mod` for a positive `mod`, also for a negative `a`.
float FloatMod(float a, float mod);
int IntMod(int a, int mod);
/// The number of whole half-seconds, as text: a duration's bucket in analytics events.
std::string TimeIntervalToSection(float interval);
/// Milliseconds from 1970 to the local wall-clock time.
std::int64_t GetTick();
/// Whether `newVersion` is newer than the app. A part that is no number makes it false.
bool HasNewVersion(std::string_view newVersion);
/// The same against a version that the caller names.
bool HasNewVersion(std::string_view newVersion, std::string_view appVersion);

/// Gives every button and toggle below the node, hidden ones too, the click sound, once however often it is called.
void BindAllButtonClickSound(SceneNode& target);
/// Narrows the text outlines below the node, hidden ones too: 2 becomes 1, wider becomes 2.
void CheckAllFontOutlineSize(SceneNode& target);

/// Keeps the texture in 16 bits a pixel when its width is a multiple of 4, the block size of texture compression;
/// otherwise, or when it has transparent pixels, it stays as loaded. Safe on a worker for a texture not yet shared.
void CompressTexture(Texture& texture);

/// A picture decoded and then compressed as `CompressTexture` says, both on a worker thread.
TextureLoad LoadCompressed(std::string bytes);
TextureLoad LoadCompressedFile(std::filesystem::path path);

/// Does nothing: pictures appear as they load.
void ImageFadeIn(Image& image);
/// Asks the phone to index a saved picture, so that it shows in the gallery. Throws `PluginError` when the bridge
/// fails.
void ScanFile(const std::string& path);

/// Coins hop at `initPos` (world pixels) and fly to the current screen's coin counter, each adding its share to the
/// balance as it lands; `actionDone` runs once the whole amount is added. It survives a change of scene.
void showCoinFly(Vec3 initPos, int addCoin, std::function<void()> actionDone);

}  // namespace Utils
