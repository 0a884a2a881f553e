#pragma once

#include <functional>
#include <memory>

#include "engine/geometry.h"
#include "engine/render/texture.h"

/// A region of a texture with a size in canvas units. One from the package loads its texture when first asked for it.
class Sprite {
public:
    struct Frame {
        TexturePtr texture;
        Vec2 uvBottomLeft{0, 1};
        Vec2 uvTopRight{1, 0};
        Vec2 size{0, 0};
        Vec4 border{0, 0, 0, 0};  ///< Left, bottom, right and top margins that do not stretch.
    };

    static std::shared_ptr<Sprite> Create(TexturePtr texture);
    /// `region` is in the texture's pixels, origin bottom left.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect region);

    /// `prepareFrame`, when given, starts the work of `loadFrame` on a worker thread, for `loadFrame` to finish.
    explicit Sprite(std::function<Frame()> loadFrame, std::function<void()> prepareFrame = nullptr)
        : load(std::move(loadFrame)), prepare(std::move(prepareFrame)) {}

    /// About to be drawn: its picture may start decoding now, beside the other pictures of the screen.
    void Prepare() const;

    const Frame& GetFrame() const;
    const TexturePtr& GetTexture() const { return GetFrame().texture; }
    Vec2 Size() const { return GetFrame().size; }

private:
    mutable std::function<Frame()> load;  // Dropped once it has run.
    mutable std::function<void()> prepare;
    mutable Frame frame;
};

using SpritePtr = std::shared_ptr<Sprite>;

/// By name, as for `Assets::LoadSprite`.
void ReadField(const FieldSource& source, SpritePtr& field);
