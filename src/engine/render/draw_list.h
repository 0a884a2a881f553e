#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/material.h"

class SceneNode;

/// A corner of a quad, as the shaders get it.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::uint32_t color;  ///< Straight RGBA; a material may use the four bytes as data.
    float opacity;        ///< Of the canvas groups above, apart from the colour for that reason.
    float extra;          ///< For text, the distance at which its edge lies.
};

std::uint32_t PackColor(Color color);

/// One frame's quads in drawing order, cut into batches wherever material, texture or clip changes. A quad may join an
/// earlier batch of its kind when it overlaps nothing drawn since, which draws exactly the same picture: so the faces
/// of a row of buttons and their labels make two batches, not one for each.
class DrawList {
public:
    struct Batch {
        Material* material;
        Texture* texture;
        std::uint64_t materialVersion;  ///< Of the material and of the textures among its properties.
        std::uint64_t textureVersion;
        Rect clip;
        int firstQuad;
        int quadCount;
        Rect covers;  ///< The world rectangle under its quads.

        bool operator==(const Batch&) const = default;
    };

    /// What the nodes above have set for the one being drawn.
    struct State {
        Rect clip;
        float opacity = 1;
    };

    /// Starts anew with a view of that part of the world.
    void Begin(Rect worldView);
    void AddTree(const SceneNode& node);
    void AddChildren(const SceneNode& node);

    /// Sets what the next quads are drawn with; null means the plain sprite material, and no texture.
    void Use(Material* material, Texture* texture);

    /// Corners in the node's frame, counter-clockwise from the bottom left; a triangle repeats its last corner.
    void AddQuad(const Affine& toWorld, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                 const std::array<std::uint32_t, 4>& colors, float extra = 0);
    void AddRect(const Affine& toWorld, const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight, std::uint32_t color,
                 float extra = 0);

    /// Tells apart what two lists hold, or one list before and after `Begin`: equal stamps and vertex counts mean
    /// the same vertices.
    std::uint64_t Stamp() const { return stamp; }

    const Rect& View() const { return view; }
    const std::vector<Vertex>& Vertices() const;
    const std::vector<Batch>& Batches() const;
    bool LooksLike(const DrawList& other) const;

    /// A number for each batch that tells it apart from any batch that draws with other things: its material and
    /// texture and their versions, and its clip. Made at the first call, which must come while the materials and
    /// textures of the list still live.
    const std::vector<std::uint64_t>& BatchKeys() const;
    /// The world rectangle under the four corners of a quad, as `Vertices` holds them.
    static Rect QuadBounds(const Vertex* corners);
    /// The batch of each quad, in drawing order.
    std::vector<int> BatchOfEachQuad() const;
    /// Tells apart any two quads that draw other pixels: its corners and its batch's key.
    std::uint64_t QuadKey(int quad, int batch) const;
    /// Whether the quads draw the same pixels, each as its list draws it.
    bool SameQuad(int quad, int batch, const DrawList& other, int otherQuad, int otherBatch) const;

    State state;

private:
    /// How many batches back a quad looks for one of its kind.
    static constexpr int LOOK_BACK = 16;

    /// Puts each batch's quads together, in batch order, once quads have joined earlier batches.
    void Seal() const;

    Rect view;
    std::uint64_t stamp = 0;
    Material* material = nullptr;  // Of the next quads, as `Use` set them.
    Texture* texture = nullptr;
    // In the order they came, with the batch of each quad, until `Seal` sorts them.
    mutable std::vector<Vertex> vertices;
    mutable std::vector<std::uint32_t> quadBatches;
    mutable bool sorted = true;
    mutable std::vector<Batch> batches;
    mutable std::vector<std::uint64_t> batchKeys;
};

/// A component's part in drawing its node, before the node's children are drawn.
class DrawStep {
public:
    enum class Children { Draw, Skip };

    virtual ~DrawStep() = default;

    /// May add quads, and may change `list.state` for the children.
    virtual Children Draw(DrawList& list) = 0;
};
