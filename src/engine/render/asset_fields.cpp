// How scene files name pictures, sprites, materials and render textures. A name that the package lacks is an error
// at the place in the scene file that gives it.

#include "engine/assets.h"
#include "engine/faults.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component_class.h"

namespace {

template <class Load>
void ReadAsset(const FieldSource& source, Load load) {
    try {
        load(source.data.Text());
    } catch (const AssetError& error) {
        source.data.Fail(error.what());
    }
}

}  // namespace

void ReadField(const FieldSource& source, TexturePtr& field) {
    ReadAsset(source, [&](const std::string& name) { field = Assets::LoadTexture(name); });
}

void ReadField(const FieldSource& source, SpritePtr& field) {
    ReadAsset(source, [&](const std::string& name) { field = Assets::LoadSprite(name); });
}

void ReadField(const FieldSource& source, MaterialPtr& field) {
    ReadAsset(source, [&](const std::string& name) { field = Assets::LoadMaterial(name); });
}

void ReadField(const FieldSource& source, RenderTexturePtr& field) {
    const auto items = source.data.Items();
    if (items.size() != 2) source.data.Fail("a render texture needs [width, height]");
    const int width = items[0]->Integer();
    const int height = items[1]->Integer();
    if (width <= 0 || height <= 0) source.data.Fail("a render texture needs a width and a height above 0");
    field = RenderTexture::Create(width, height);
}
