#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture_decode.h"

class Object;
class SpriteAtlas;
using SpriteAtlasPtr = std::shared_ptr<SpriteAtlas>;

/// Many sprites on one texture. The game is asked for an atlas by its tag when one of its sprites is first drawn.
class SpriteAtlas {
public:
    using Deliver = std::function<void(SpriteAtlasPtr)>;
    using RequestHandler = std::function<void(const std::string& tag, const Deliver& deliver)>;

    /// The package's atlas "<folder>/<tag>", in any letter case; null when there is none.
    static SpriteAtlasPtr Load(std::string_view resource);

    /// Every handler is asked, and the first atlas delivered is used. The handler is dropped with its owner.
    static void AddRequestHandler(Object* owner, RequestHandler handler);

    /// Asks the handlers; when none delivers, it is the one in the folder "atlas".
    static SpriteAtlasPtr Request(const std::string& tag);

    /// Forgets the atlases that `Request` loaded itself and that no sprite draws from any more.
    static void ReleaseUnused();

    bool Has(const std::string& sprite) const { return entries.contains(sprite); }
    Sprite::Frame GetFrame(const std::string& sprite);
    /// Starts decoding its picture on a worker thread, for the first `GetFrame` to wait for.
    void Prepare();

private:
    struct Entry {
        Rect pixels;  // Origin top left.
        Vec2 size;
        Vec4 border;
    };

    std::string resourceName;
    std::map<std::string, Entry> entries;
    TexturePtr texture;
    std::optional<TextureDecode> decoding;
};
