#pragma once

#include "engine/render/material.h"
#include "engine/scene/schema.h"

class BlockPuzzleGame;
class Image;

/// One square tile of the block game: in a piece while it is dealt and dragged, on the board once dropped. It carries
/// the landing shadow that shows where it would go, and the mark of a line that would clear.
class Block : public Component {
public:
    static void Describe(Schema<Block>& schema);

    /// Takes the controller and the look; the shadow moves under the board's frame so that it lies on the cells.
    void Init(BlockPuzzleGame& owner, int spriteIdx);
    void SetValue(int spriteIdx);
    int Value() const { return value; }

    /// The cell under the block's centre; negative left of or below the board.
    void UpdateTileCoord();
    int TileX() const { return tileX; }
    int TileY() const { return tileY; }

    void ShowShadowUnique(int tx, int ty);
    void HideShadow();

    /// Snaps into cell (tx, ty) under `parent`; the shadow is no longer needed.
    void OnPutIntoBoard(SceneNode& parent, int tx, int ty);
    /// Gone without a trace: a tutorial's board, or a piece that is replaced.
    void DestroySelfSilent();
    /// A cleared block: it bursts into shards of its colour.
    void DestroySelf();

    void EnableGray(bool enabled);
    /// Shows or hides the mark of a line that the held piece would complete.
    void ShowClearMark(bool shown);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Ref<Image> image;
    Ref<SceneNode> shadow;
    Ref<Image> shadowImage;
    Ref<SceneNode> clearMark;
    MaterialPtr grayMaterial;
    MaterialPtr originMaterial;

    Ref<BlockPuzzleGame> game;
    int value = -1;
    int tileX = -1;
    int tileY = -1;
};
