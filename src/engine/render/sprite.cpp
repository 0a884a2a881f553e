/*
 * Makes sprites whose frame is worked out on first use. `GetFrame` runs `load` once and keeps its
 * result; `Prepare` may run before it to start the slow part early.
 */
#include "engine/render/sprite.h"

#include <utility>

#include "engine/faults.h"

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture) {
    const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Create(std::move(texture), whole);
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Rect region) {
    // Read before the texture is moved into the frame. In a 100 by 200 texture, the region {10,
    // 20, 30, 40} gives (0.1, 0.9) and (0.4, 0.7).
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    // Texture coordinates start at the top, the region at the bottom.
    Frame frame{std::move(texture),
                {region.x / width, 1 - region.y / height},
                {(region.x + region.width) / width, 1 - (region.y + region.height) / height},
                region.Size(),
                {0, 0, 0, 0}};
    return std::make_shared<Sprite>([frame] { return frame; });
}

void Sprite::Prepare() const {
    if (!load || !prepare) return;
    // Emptied before the call, so a failed start is not repeated.
    const auto start = std::exchange(prepare, nullptr);
    try {
        start();
    } catch (const AssetError&) {
        // Drawing it reports the fault, where the sprite is missed.
    }
}

const Sprite::Frame& Sprite::GetFrame() const {
    if (load) {
        frame = load();
        // Reached only when `load` did not throw; after a fault the next call tries again.
        load = nullptr;
        prepare = nullptr;
    }
    return frame;
}
