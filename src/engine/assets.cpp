/*
 * Loads sprites, textures and materials by name and shares them through one cache. Names are put
 * into lower case before they serve as keys or paths. A sprite is checked when it is asked for,
 * but its picture or atlas is fetched by functions that it carries. `PrepareTexture` can start a
 * decode early, and `LoadTexture` picks that up or starts its own. The cache keeps what it has
 * loaded until `ReleaseUnused` finds that nobody else holds it.
 */
#include "engine/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "engine/faults.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture_decode.h"
#include "engine/scene/data.h"
#include "engine/scene/field_types.h"
#include "platform/files.h"

namespace Assets {
namespace {

constexpr std::string_view PICTURES = "images/";
constexpr const char* ATLAS_FOLDER = "atlas/";
constexpr std::array<const char*, 3> PICTURE_ENDINGS{".png", ".jpg", ".jpeg"};

struct Loaded {
    std::map<std::string, SpritePtr> sprites;
    std::map<std::string, TexturePtr> textures;
    std::map<std::string, TextureDecode> decoding;  // Textures on their way, by the same keys.
    std::map<std::string, MaterialPtr> materials;
    std::map<std::string, SpriteAtlasPtr> atlasIndexes;  // Sprite names only, to check a name when it is read.
};

// Built at the first call, so it does not depend on the order in which other static objects are
// set up.
Loaded& Cache() {
    static Loaded loaded;
    return loaded;
}

std::string TextureKey(const std::string& name, int levels) {
    // "images/box" with 1 level becomes "images/box@1", so the same picture with another number of
    // levels is a separate texture.
    return fmt::format("{}@{}", name, levels);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned because `std::tolower` is undefined for the negative values that a
    // plain `char` can have.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Names carry no ending. The endings are tried in order, so a ".png" wins over a ".jpg" of the
// same name.
std::optional<Files::Path> PictureFile(const std::string& name) {
    for (const char* ending : PICTURE_ENDINGS) {
        Files::Path path = Files::Join(Files::PackageDir(), name + ending);
        if (Files::Exists(path)) return path;
    }
    return std::nullopt;
}

SpritePtr AtlasSprite(const std::string& name) {
    const auto slash = name.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == name.size()) {
        throw AssetError(fmt::format("The sprite \"{}\" is not named \"<atlas>/<sprite>\"", name));
    }
    // The first slash divides the name: "ui/icons/star" is the sprite "icons/star" in the atlas
    // "ui".
    const std::string tag = name.substr(0, slash);
    const std::string sprite = name.substr(slash + 1);
    SpriteAtlasPtr& index = Cache().atlasIndexes[tag];
    // If loading gives nothing, the slot stays null, and the next sprite of that atlas tries
    // again.
    if (!index) index = SpriteAtlas::Load(ATLAS_FOLDER + tag);
    if (!index) throw AssetError(fmt::format("There is no atlas \"{}\" for the sprite \"{}\"", tag, name));
    if (!index->Has(sprite)) throw AssetError(fmt::format("The atlas \"{}\" has no sprite \"{}\"", tag, sprite));
    // The sprite captures just the two names, not `index`. It requests the atlas anew when a frame
    // is wanted, so the index can be dropped without harming it.
    return std::make_shared<Sprite>(
        [tag, sprite] {
            const SpriteAtlasPtr atlas = SpriteAtlas::Request(tag);
            if (!atlas) throw AssetError(fmt::format("No atlas was delivered for \"{}\"", tag));
            return atlas->GetFrame(sprite);
        },
        [tag] {
            if (const SpriteAtlasPtr atlas = SpriteAtlas::Request(tag)) atlas->Prepare();
        });
}

// Tries the readings from the strictest to the loosest: a list, a text that is a number to its
// last character, the name of a picture, and last whatever `ReadVec4` accepts. A picture has to
// come before that last step, which would otherwise get its name as a vector.
Material::Value PropertyValue(const Data& value) {
    if (value.IsList()) return ReadVec4(value);
    const std::string& text = value.Text();
    float number = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (problem == std::errc() && end == text.data() + text.size()) return number;
    if (Lower(text).starts_with(PICTURES)) {
        try {
            return LoadTexture(text);
        } catch (const AssetError& error) {
            // Reports the missing picture through the value that names it.
            value.Fail(error.what());
        }
    }
    return ReadVec4(value);
}

}  // namespace

SpritePtr LoadSprite(std::string_view name) {
    const std::string key = Lower(name);
    // This adds an empty entry at once, which is why the handler below removes it when loading
    // fails. The reference stays valid while other entries are added, as the map does not move its
    // elements.
    SpritePtr& sprite = Cache().sprites[key];
    if (sprite) return sprite;
    try {
        if (key.starts_with(PICTURES)) {
            // Just looks for the file, so a wrong name fails here although the picture is decoded
            // later.
            if (!PictureFile(key)) throw AssetError(fmt::format("There is no picture \"{}\"", name));
            sprite = std::make_shared<Sprite>([key] { return Sprite::Create(LoadTexture(key))->GetFrame(); },
                                              [key] { PrepareTexture(key); });
        } else {
            sprite = AtlasSprite(key);
        }
    } catch (...) {
        Cache().sprites.erase(key);
        throw;
    }
    return sprite;
}

TexturePtr LoadTexture(std::string_view name, int levels) {
    const std::string key = Lower(name);
    const std::string cacheKey = TextureKey(key, levels);
    Loaded& cache = Cache();
    if (auto found = cache.textures.find(cacheKey); found != cache.textures.end()) return found->second;
    const auto file = key.starts_with(PICTURES) ? PictureFile(key) : std::nullopt;
    if (!file) throw AssetError(fmt::format("There is no picture \"{}\"", name));
    // Taken out of the map before its result is used, so a decode that fails is not kept and the
    // next call starts afresh.
    auto decoding = cache.decoding.extract(cacheKey);
    TexturePtr texture;
    try {
        texture = decoding ? decoding.mapped().Take() : TextureDecode(*file, levels).Take();
    } catch (const std::runtime_error& error) {
        throw AssetError(fmt::format("The picture {} cannot be read: {}", file->filename().string(), error.what()));
    }
    cache.textures.emplace(cacheKey, texture);
    return texture;
}

// Starts decoding unless the texture is loaded or on its way. A missing picture is passed over in
// silence here; `LoadTexture` is what throws for it.
void PrepareTexture(std::string_view name, int levels) {
    const std::string key = Lower(name);
    const std::string cacheKey = TextureKey(key, levels);
    Loaded& cache = Cache();
    if (cache.textures.contains(cacheKey) || cache.decoding.contains(cacheKey)) return;
    const auto file = key.starts_with(PICTURES) ? PictureFile(key) : std::nullopt;
    if (file) cache.decoding.emplace(cacheKey, TextureDecode(*file, levels));
}

MaterialPtr LoadMaterial(std::string_view name) {
    const std::string key = Lower(name);
    if (auto found = Cache().materials.find(key); found != Cache().materials.end()) return found->second;
    const Data& description = Data::Load(fmt::format("shaders/materials/{}.yaml", key));
    description.AllowOnly({"shader", "properties"});
    std::vector<std::string> passes;
    for (const Data* pass : description.At("shader").Items()) passes.push_back(pass->Text());
    auto material = std::make_shared<Material>(std::move(passes));
    if (const Data* properties = description.Find("properties")) {
        if (!properties->IsMap()) properties->Fail("the properties are a map of names to values");
        for (std::size_t i = 0; i < properties->keys.size(); ++i) {
            const std::string& property = properties->keys[i];
            const Material::Value value = PropertyValue(properties->values[i]);
            if (const float* number = std::get_if<float>(&value)) {
                material->SetFloat(property, *number);
            } else if (const Vec4* vector = std::get_if<Vec4>(&value)) {
                material->SetVector(property, *vector);
            } else {
                material->SetTexture(property, std::get<TexturePtr>(value));
            }
        }
    }
    // Stored after all the properties are set, so a description with a mistake leaves no half-made
    // material in the cache.
    Cache().materials.emplace(key, material);
    return material;
}

void ReleaseUnused() {
    // A count of 1 means that the cache's own pointer is the last one.
    const auto unused = [](const auto& entry) { return !entry.second || entry.second.use_count() == 1; };
    Loaded& cache = Cache();
    // Sprites and materials go before textures, because a texture that one of them held may then
    // be down to the cache's pointer and can go in the same call. The test of `decoding` below
    // also needs the sprites already cleared.
    std::erase_if(cache.sprites, unused);
    std::erase_if(cache.materials, unused);
    std::erase_if(cache.textures, unused);
    // A picture that started decoding for a sprite that has gone is not waited for.
    std::erase_if(cache.decoding, [&cache](const auto& entry) {
        // Cuts off the number of levels to get back to the sprite's key: "images/box@1" becomes
        // "images/box".
        return !cache.sprites.contains(entry.first.substr(0, entry.first.rfind('@')));
    });
    // The indexes serve just to check names, and `AtlasSprite` loads them again when needed.
    cache.atlasIndexes.clear();
    SpriteAtlas::ReleaseUnused();
    RenderTexture::ReleaseUnused();
}

}  // namespace Assets
