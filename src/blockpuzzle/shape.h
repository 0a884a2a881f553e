#pragma once

#include <vector>

#include "engine/scene/schema.h"

class Block;
class BlockPuzzleGame;
class CandidateBox;

/// One dealt piece: a rigid group of blocks of one look, built from an entry of the shape catalogue. In its box it
/// sits at a small scale; pressed, it grows and its blocks rise above the finger; dragged, it follows the finger a
/// little faster than the finger moves and shows where it would land.
class Shape : public Component {
public:
    static constexpr float CANDIDATE_SCALE = 0.4f;
    static constexpr float MOVE_SCALE = 1.3f;  ///< How much farther the piece moves than the finger.

    static void Describe(Schema<Shape>& schema);

    void Create(BlockPuzzleGame& owner, CandidateBox& box, int shapeIdx, int spriteIdx);
    int ShapeIdx() const { return shapeIdx; }
    int SpriteIdx() const { return spriteIdx; }
    const std::vector<Ref<Block>>& Blocks() const { return blocks; }

    void OnPointerDown(Vec2 position);
    void OnBeginDrag();
    void OnDragging(Vec2 position);
    /// The drop: true when the piece went into the board, which then owns its blocks; otherwise it flies back.
    bool OnPointerUp();

    void EnableBlocksGray(bool enabled);
    void HideShadow();

private:
    /// The one origin where the piece fits, when there is exactly one; the hint shown while it is held where it does
    /// not fit.
    void CheckUniqueFitInBoard();
    void CheckShowBlockShadows();
    /// The origin of the piece's cells under its blocks as they stand now.
    Vec2 OriginTile();
    void OnCancelDrag();

    Ref<Block> blockTemplate;
    Ref<SceneNode> autoMoveUpNode;

    Ref<BlockPuzzleGame> game;
    Ref<CandidateBox> candidateBox;
    std::vector<Ref<Block>> blocks;
    int shapeIdx = -1;
    int spriteIdx = -1;
    float height = 0;  // In cells, from its lowest to its highest row.
    Vec2 dragDownPos{0, 0};
    Vec3 dragShapeStartPos{0};
    int uniqueTileX = -1;
    int uniqueTileY = -1;
};
