#pragma once

#include <string_view>

#include "engine/render/material.h"
#include "engine/render/sprite.h"

/// The package's pictures and materials by name, in any letter case. Each is loaded once and shared; a missing one is
/// an `AssetError`.
namespace Assets {

/// "<atlas tag>/<sprite>", or "images/<picture>" for a picture of its own. Its pixels are read on first use.
SpritePtr LoadSprite(std::string_view name);

/// "images/<picture>", without its file ending.
TexturePtr LoadTexture(std::string_view name, int levels = Texture::ALL_LEVELS);

/// Starts decoding the picture on a worker thread, for `LoadTexture` to wait for. A missing one is left for
/// `LoadTexture` to report.
void PrepareTexture(std::string_view name, int levels = Texture::ALL_LEVELS);

/// Described by "shaders/materials/<name>.yaml": `shader` (one pass or a list) and `properties`.
MaterialPtr LoadMaterial(std::string_view name);

/// Forgets what nothing else refers to.
void ReleaseUnused();

}  // namespace Assets
