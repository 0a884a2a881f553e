#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstring>

#include "engine/render/versions.h"

namespace {

constexpr float BYTE_MAX = 255;

std::uint32_t ToByte(float channel) {
    // Rounded by adding a half: the value is never negative, and a call to a rounding function costs more than all
    // the rest of a sprite's colour.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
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
    covered.clear();
    quadBatches.clear();
    sorted = true;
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
    const Rect area = Rect::Between(min, max);
    if (!area.Overlaps(state.clip)) return;

    const int last = static_cast<int>(batches.size()) - 1;
    int into = -1;
    for (int i = last; i >= 0 && last - i < LOOK_BACK; --i) {
        const Batch& batch = batches[static_cast<std::size_t>(i)];
        if (batch.material == material && batch.texture == texture && batch.clip == state.clip) {
            into = i;
            break;
        }
        // Drawn before this batch, the quad would lie under what it must cover.
        if (covered[static_cast<std::size_t>(i)].Overlaps(area)) break;
    }
    if (into < 0) {
        into = last + 1;
        batches.push_back({material, texture, material ? material->Version() : 0, texture ? texture->Version() : 0,
                           state.clip, 0, 0});
        covered.push_back(area);
    } else {
        Rect& under = covered[static_cast<std::size_t>(into)];
        under = Rect::Between(glm::min(under.Min(), min), glm::max(under.Max(), max));
        if (into != last) sorted = false;
    }
    ++batches[static_cast<std::size_t>(into)].quadCount;
    quadBatches.push_back(static_cast<std::uint32_t>(into));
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

const std::vector<Vertex>& DrawList::Vertices() const {
    Seal();
    return vertices;
}

const std::vector<DrawList::Batch>& DrawList::Batches() const {
    Seal();
    return batches;
}

void DrawList::Seal() const {
    int next = 0;
    for (Batch& batch : batches) {
        batch.firstQuad = next;
        next += batch.quadCount;
    }
    if (sorted) return;
    // A stable counting sort of the quads by batch: each batch keeps its quads in the order they came.
    std::vector<int> at(batches.size());
    for (std::size_t i = 0; i < batches.size(); ++i) at[i] = batches[i].firstQuad;
    std::vector<Vertex> ordered(vertices.size());
    for (std::size_t quad = 0; quad < quadBatches.size(); ++quad) {
        const int to = at[quadBatches[quad]]++;
        std::copy_n(vertices.begin() + static_cast<std::ptrdiff_t>(quad * 4), 4,
                    ordered.begin() + static_cast<std::ptrdiff_t>(to) * 4);
    }
    vertices.swap(ordered);
    std::size_t quad = 0;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        for (int k = 0; k < batches[i].quadCount; ++k) quadBatches[quad++] = static_cast<std::uint32_t>(i);
    }
    sorted = true;
}

bool DrawList::LooksLike(const DrawList& other) const {
    Seal();
    other.Seal();
    // `Vertex` has no padding, so equal bytes are equal vertices.
    static_assert(sizeof(Vertex) == 7 * sizeof(float));
    return view == other.view && batches == other.batches && vertices.size() == other.vertices.size() &&
           (vertices.empty() ||
            std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0);
}
