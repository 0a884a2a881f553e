#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstring>

#include "engine/render/versions.h"

namespace {

constexpr float BYTE_MAX = 255;

std::uint32_t ToByte(float channel) {
    // Rounded by adding a half: the value is never negative, and a call to a rounding function costs more than all
    // the rest of a sprite's colour.
    return static_cast<std::uint32_t>(std::clamp(channel, 0.0f, 1.0f) * BYTE_MAX + 0.5f);
}

}  // namespace

std::uint32_t PackColor(Color color) {
    // In memory order red, green, blue, alpha, as the vertex attribute reads them.
    return ToByte(color.r) | ToByte(color.g) << 8 | ToByte(color.b) << 16 | ToByte(color.a) << 24;
}

void DrawList::Begin(Rect worldView) {
    view = worldView;
    stamp = NextVersion();
    state = {worldView, 1};
    vertices.clear();
    batches.clear();
    material = nullptr;
    texture = nullptr;
}

void DrawList::Use(Material* newMaterial, Texture* newTexture) {
    material = newMaterial;
    texture = newTexture;
}

void DrawList::AddQuad(const Affine& toWorld, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                       const std::array<std::uint32_t, 4>& colors, float extra) {
    if (state.opacity <= 0) return;
    std::array<Vec2, 4> world;
    for (int i = 0; i < 4; ++i) world[i] = toWorld.Point(corners[i]);
    const Vec2 min = glm::min(glm::min(world[0], world[1]), glm::min(world[2], world[3]));
    const Vec2 max = glm::max(glm::max(world[0], world[1]), glm::max(world[2], world[3]));
    if (!Rect::Between(min, max).Overlaps(state.clip)) return;

    const bool continues = !batches.empty() && batches.back().material == material &&
                           batches.back().texture == texture && batches.back().clip == state.clip;
    if (!continues) {
        batches.push_back({material, texture, material ? material->Version() : 0, texture ? texture->Version() : 0,
                           state.clip, static_cast<int>(vertices.size() / 4), 0});
    }
    ++batches.back().quadCount;
    const std::size_t first = vertices.size();
    vertices.resize(first + 4);
    Vertex* corner = vertices.data() + first;
    for (int i = 0; i < 4; ++i) corner[i] = {world[i], uvs[i], colors[i], state.opacity, extra};
}

void DrawList::AddRect(const Affine& toWorld, const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight, std::uint32_t color,
                       float extra) {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    AddQuad(toWorld, {min, {max.x, min.y}, max, {min.x, max.y}},
            {uvBottomLeft, {uvTopRight.x, uvBottomLeft.y}, uvTopRight, {uvBottomLeft.x, uvTopRight.y}},
            {color, color, color, color}, extra);
}

bool DrawList::LooksLike(const DrawList& other) const {
    // `Vertex` has no padding, so equal bytes are equal vertices.
    static_assert(sizeof(Vertex) == 7 * sizeof(float));
    return view == other.view && batches == other.batches && vertices.size() == other.vertices.size() &&
           (vertices.empty() ||
            std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0);
}
