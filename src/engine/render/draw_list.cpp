/*
 * Gathers a frame's quads into batches and gives batches and quads keys by which two frames can be
 * compared. Begin clears the last frame, Use sets the material and texture, and AddQuad drops what
 * cannot show, picks a batch and appends four vertices in call order. That order may differ from
 * the batch order, so Seal regroups the vertices when they are asked for, which is why const
 * readers change mutable fields. Quad numbers passed to QuadKey and SameQuad count in the sealed
 * order.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>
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

/// Mixes a word into a running hash well enough that two different lists of words almost never meet.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
    constexpr std::uint64_t MULTIPLIER = 0x9E3779B97F4A7C15ULL;
    // The old hash takes part in each step, so the order of the words counts as well as their
    // values.
    hash ^= word + MULTIPLIER + (hash << 6) + (hash >> 2);
    hash *= MULTIPLIER;
    return hash ^ (hash >> 29);
}

/// A texture among a material's properties draws other pixels once it changes, though the material does not.
std::uint64_t MaterialVersion(const Material& material) {
    std::uint64_t version = material.Version();
    for (const auto& [name, value] : material.Properties()) {
        if (const auto* texture = std::get_if<TexturePtr>(&value); texture && *texture) {
            // The map yields its properties sorted by name, so unchanged textures are mixed in the
            // same order each time.
            version = Mix(version, (*texture)->Version());
        }
    }
    return version;
}

std::uint64_t BatchKey(const DrawList::Batch& batch) {
    std::uint64_t key = Mix(reinterpret_cast<std::uintptr_t>(batch.material), batch.materialVersion);
    key = Mix(key, reinterpret_cast<std::uintptr_t>(batch.texture));
    key = Mix(key, batch.textureVersion);
    for (const float side : {batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height}) {
        // The bits are mixed, not the value, so 0 and -0 give different keys although they compare
        // equal.
        key = Mix(key, std::bit_cast<std::uint32_t>(side));
    }
    return key;
}

}  // namespace

// Opaque red, (1, 0, 0, 1), packs to 0xFF0000FF; a channel of 0.5 becomes 127.5 + 0.5 = 128.
// Channels outside 0 to 1 are clamped first, so none spills into its neighbour's byte.
std::uint32_t PackColor(Color color) {
    // In memory order red, green, blue, alpha, as the vertex attribute reads them.
    return ToByte(color.r) | ToByte(color.g) << 8 | ToByte(color.b) << 16 | ToByte(color.a) << 24;
}

void DrawList::Begin(Rect worldView) {
    view = worldView;
    // A new stamp for each frame lets a holder of the old one see that the vertices were replaced.
    stamp = NextVersion();
    state = {worldView, 1};
    vertices.clear();
    batches.clear();
    quadBatches.clear();
    batchKeys.clear();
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
    // The test uses the upright box around the transformed corners, so a rotated quad may pass
    // although only its box meets the clip.
    if (!area.Overlaps(state.clip)) return;

    const int last = static_cast<int>(batches.size()) - 1;
    int into = -1;
    // Walks from the newest batch backwards. Say a face made batch 0 and its label batch 1: a
    // second face clear of the label passes over batch 1 and joins batch 0, while one that
    // overlaps the label stops there and opens batch 2. The limit keeps the cost of a quad bounded
    // in long lists.
    for (int i = last; i >= 0 && last - i < LOOK_BACK; --i) {
        const Batch& batch = batches[static_cast<std::size_t>(i)];
        if (batch.material == material && batch.texture == texture && batch.clip == state.clip) {
            into = i;
            break;
        }
        // Drawn before this batch, the quad would lie under what it must cover.
        if (batch.covers.Overlaps(area)) break;
    }
    if (into < 0) {
        into = last + 1;
        batches.push_back({material, texture, material ? MaterialVersion(*material) : 0,
                           texture ? texture->Version() : 0, state.clip, 0, 0, area});
    } else {
        Rect& under = batches[static_cast<std::size_t>(into)].covers;
        // The union can take in gaps between the quads. That only ends a later search sooner and
        // costs a batch, and never puts a quad under one it must cover.
        under = Rect::Between(glm::min(under.Min(), min), glm::max(under.Max(), max));
        // Joining the newest batch leaves each batch's vertices side by side, so only a join
        // further back calls for a sort.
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

// Worked example: quads that came for batches 0, 1, 0 give counts 2 and 1, so the batches start at
// quads 0 and 2. The quads then move to places 0, 2 and 1, which puts both of batch 0 first.
void DrawList::Seal() const {
    int next = 0;
    for (Batch& batch : batches) {
        // Renewed even when no sort is needed, since the counts may have grown since the last
        // call.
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
        // The batch numbers must follow the vertices to their new places, or quads added after
        // this call would make the next sort scatter them.
        for (int k = 0; k < batches[i].quadCount; ++k) quadBatches[quad++] = static_cast<std::uint32_t>(i);
    }
    sorted = true;
}

bool DrawList::LooksLike(const DrawList& other) const {
    Seal();
    other.Seal();
    // `Vertex` has no padding, so equal bytes are equal vertices.
    static_assert(sizeof(Vertex) == 7 * sizeof(float));
    // The cheap comparisons come first, and equal sizes must be known before the bytes are
    // compared over that length. An empty vector may have a null data pointer, which memcmp must
    // not be given.
    return view == other.view && batches == other.batches && vertices.size() == other.vertices.size() &&
           (vertices.empty() ||
            std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0);
}

const std::vector<std::uint64_t>& DrawList::BatchKeys() const {
    // Asked for each quad that two frames compare, so once made the keys are handed out without sealing again.
    if (!batches.empty() && batchKeys.size() == batches.size()) return batchKeys;
    Seal();
    batchKeys.clear();
    // Keys stand at the same index as their batches. Batches are only added until Begin clears
    // both lists, so a differing size shows that the keys are out of date.
    for (const Batch& batch : batches) batchKeys.push_back(BatchKey(batch));
    return batchKeys;
}

Rect DrawList::QuadBounds(const Vertex* corners) {
    Vec2 min = corners[0].position;
    Vec2 max = min;
    for (int i = 1; i < 4; ++i) {
        min = glm::min(min, corners[i].position);
        max = glm::max(max, corners[i].position);
    }
    return Rect::Between(min, max);
}

std::vector<int> DrawList::BatchOfEachQuad() const {
    Seal();
    std::vector<int> batchOf(vertices.size() / 4);
    int index = 0;
    // Relies on the firstQuad values that Seal has just set; together the ranges fill the vector
    // without gaps.
    for (const Batch& batch : batches) std::fill_n(batchOf.begin() + batch.firstQuad, batch.quadCount, index++);
    return batchOf;
}

std::uint64_t DrawList::QuadKey(int quad, int batch) const {
    static_assert(sizeof(Vertex) % sizeof(std::uint32_t) == 0);
    constexpr std::size_t WORDS = 4 * sizeof(Vertex) / sizeof(std::uint32_t);
    std::array<std::uint32_t, WORDS> words{};
    std::memcpy(words.data(), vertices.data() + static_cast<std::size_t>(quad) * 4, sizeof(words));
    // Starting from the batch's key makes quads with equal corners differ when their material,
    // texture or clip does.
    std::uint64_t key = BatchKeys()[static_cast<std::size_t>(batch)];
    for (const std::uint32_t word : words) key = Mix(key, word);
    return key;
}

bool DrawList::SameQuad(int quad, int batch, const DrawList& other, int otherQuad, int otherBatch) const {
    // Compares the corners byte for byte, so a chance match of two quad keys cannot pass here; the
    // batches are still compared by key alone.
    return BatchKeys()[static_cast<std::size_t>(batch)] == other.BatchKeys()[static_cast<std::size_t>(otherBatch)] &&
           std::memcmp(vertices.data() + static_cast<std::size_t>(quad) * 4,
                       other.vertices.data() + static_cast<std::size_t>(otherQuad) * 4, 4 * sizeof(Vertex)) == 0;
}
