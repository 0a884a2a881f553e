/*
 * Reads atlas descriptions from the package and cuts sprite frames out of their shared picture.
 * `Request` asks the registered handlers first and falls back to a static map of atlases that it
 * loads itself. `Load` reads only the JSON; the picture is decoded from `Prepare` or the first
 * `GetFrame`, and each frame handed out holds the texture. `ReleaseUnused` relies on that to tell
 * from the reference count whether a texture is still in use.
 */
#include "engine/render/sprite_atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/faults.h"
#include "engine/scene/ref.h"
#include "platform/files.h"
#include "platform/json.h"

namespace {

constexpr const char* DEFAULT_FOLDER = "atlas/";

struct Handler {
    Ref<Object> owner;
    SpriteAtlas::RequestHandler answer;
};

/// A handle whose owner has gone reads as empty, so the list needs no reset between runs.
std::vector<Handler>& Handlers() {
    static std::vector<Handler> handlers;
    return handlers;
}

/// The atlases that no handler delivered, so that the sprites of one share its texture.
std::map<std::string, SpriteAtlasPtr>& LoadedByDefault() {
    static std::map<std::string, SpriteAtlasPtr> atlases;
    return atlases;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

Rect ReadRect(const JsonValue& numbers) {
    return {static_cast<float>(numbers[0].AsNumber()), static_cast<float>(numbers[1].AsNumber()),
            static_cast<float>(numbers[2].AsNumber()), static_cast<float>(numbers[3].AsNumber())};
}

}  // namespace

SpriteAtlasPtr SpriteAtlas::Load(std::string_view resource) {
    // The description and later the picture are both looked up under this lower-case name.
    const std::string name = Lower(resource);
    const auto description = Files::ReadIfExists(Files::Join(Files::PackageDir(), name + ".json"));
    if (!description) return nullptr;
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->resourceName = name;
    try {
        const JsonValue parsed = JsonValue::Parse(*description);
        for (const auto& [sprite, entry] : parsed["sprites"].Members()) {
            const Rect pixels = ReadRect(entry["rect"]);
            const JsonValue& size = entry["size"];
            const JsonValue* border = entry.Find("border");
            // The border's four numbers go through `ReadRect` too, so its x, y, width and height
            // stand for left, bottom, right and top here.
            atlas->entries[sprite] = {pixels,
                                      {static_cast<float>(size[0].AsNumber()), static_cast<float>(size[1].AsNumber())},
                                      border ? Vec4(ReadRect(*border).x, ReadRect(*border).y, ReadRect(*border).width,
                                                    ReadRect(*border).height)
                                             : Vec4{0, 0, 0, 0}};
        }
    } catch (const JsonError& error) {
        throw AssetError(fmt::format("The atlas {}.json is broken: {}", name, error.what()));
    }
    return atlas;
}

void SpriteAtlas::AddRequestHandler(Object* owner, RequestHandler handler) {
    Handlers().push_back({owner, std::move(handler)});
}

SpriteAtlasPtr SpriteAtlas::Request(const std::string& tag) {
    auto& handlers = Handlers();
    std::erase_if(handlers, [](const Handler& handler) { return !handler.owner; });
    SpriteAtlasPtr delivered;
    // A null delivery leaves the place free for a later handler. The lambda refers to a local of
    // this call, so a handler must use it before `Request` returns.
    const Deliver deliver = [&delivered](SpriteAtlasPtr atlas) {
        if (!delivered) delivered = std::move(atlas);
    };
    // A copy, so that a handler may add another.
    for (const Handler& handler : std::vector(handlers)) {
        // Checked again, since a handler that ran earlier in this loop may have destroyed this
        // owner.
        if (handler.owner) handler.answer(tag, deliver);
    }
    if (delivered) return delivered;
    // The lookup adds an empty entry for a new tag. It stays empty when there is no such atlas, so
    // the next request looks in the package again.
    SpriteAtlasPtr& loaded = LoadedByDefault()[Lower(tag)];
    if (!loaded) loaded = Load(DEFAULT_FOLDER + tag);
    return loaded;
}

void SpriteAtlas::ReleaseUnused() {
    // One whose picture is still decoding was prepared for a sprite about to be drawn.
    std::erase_if(LoadedByDefault(), [](const auto& entry) {
        const SpriteAtlasPtr& atlas = entry.second;
        // A count of 1 means that the atlas alone holds its texture and no frame does. Dropping
        // the entry frees the atlas only if nobody else points to it.
        return !atlas || (!atlas->decoding && (!atlas->texture || atlas->texture.use_count() == 1));
    });
}

void SpriteAtlas::Prepare() {
    if (texture || decoding) return;
    decoding.emplace(Files::Join(Files::PackageDir(), resourceName + ".png"), Texture::ALL_LEVELS);
}

Sprite::Frame SpriteAtlas::GetFrame(const std::string& sprite) {
    const auto found = entries.find(sprite);
    if (found == entries.end()) {
        throw AssetError(fmt::format("The atlas {} has no sprite \"{}\"", resourceName, sprite));
    }
    if (!texture) {
        Prepare();
        try {
            // When this throws, `decoding` stays set and `texture` stays null, so a later call
            // comes back here and reports the fault again.
            texture = decoding->Take();
        } catch (const std::runtime_error& error) {
            throw AssetError(fmt::format("The atlas picture {}.png cannot be read: {}", resourceName, error.what()));
        }
        decoding.reset();
    }
    const Entry& entry = found->second;
    // The rectangle counts from the top, as texture coordinates do, so its bottom edge is y +
    // height. On a 200 by 100 picture, {20, 10, 40, 30} gives (0.1, 0.4) for the bottom left and
    // (0.3, 0.1) for the top right.
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    return {texture,
            {entry.pixels.x / width, (entry.pixels.y + entry.pixels.height) / height},
            {(entry.pixels.x + entry.pixels.width) / width, entry.pixels.y / height},
            entry.size,
            entry.border};
}
