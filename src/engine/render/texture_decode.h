#pragma once

#include <filesystem>
#include <future>

#include "engine/render/texture.h"

/// A picture file that is decoded and halved into its levels on a worker thread ahead of its first drawing, so that a
/// screen's pictures decode side by side while the main thread gets on with the rest. Without a running platform it
/// is decoded when first taken.
class TextureDecode {
public:
    TextureDecode(std::filesystem::path picture, int pictureLevels);

    /// Waits for the picture; throws what decoding threw.
    TexturePtr Take() const;

private:
    std::filesystem::path file;
    int levels;
    std::shared_future<TexturePtr> result;
};
