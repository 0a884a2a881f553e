/*
 * Keeps one tile's picture, landing shadow and clear mark in step with its state. Init ties it to
 * a controller and gives it a look, UpdateTileCoord and the shadow calls serve it while it moves,
 * and OnPutIntoBoard fixes it to a cell and drops the shadow for good. It ends through
 * DestroySelf, with an effect, or DestroySelfSilent, without one.
 */
#include "blockpuzzle/block.h"

#include <fmt/core.h>

#include <cstdint>

#include "blockpuzzle/block_puzzle_game.h"
#include "engine/widgets/image.h"

void Block::Describe(Schema<Block>& schema) {
    schema.Field("image", &Block::image);
    schema.Optional("shadow", &Block::shadow);
    schema.Optional("shadowImage", &Block::shadowImage);
    schema.Field("clearMark", &Block::clearMark);
    schema.Field("grayMaterial", &Block::grayMaterial);
    schema.State("tileX", &Block::tileX);
    schema.State("tileY", &Block::tileY);
}

void Block::Awake() {
    // Remembered before anything turns the block gray, since EnableGray(false) puts this material
    // back.
    originMaterial = image->GetMaterial();
    clearMark->SetActive(false);
}

void Block::Start() {
    HideShadow();
}

void Block::OnDestroy() {
    // A shadow lives under the board's frame, away from its block, and goes with it.
    if (shadow) shadow->Destroy();
}

void Block::Init(BlockPuzzleGame& owner, int spriteIdx) {
    game = &owner;
    // The shadow keeps its place in the world while it changes parent; ShowShadowUnique sets its
    // cell and scale later.
    if (shadow) shadow->SetParent(&*owner.boardNodeAligned, Keep::World);
    SetValue(spriteIdx);
}

void Block::SetValue(int spriteIdx) {
    value = spriteIdx;
    // Before Init there is no controller to ask for a sprite, so only the value is stored and the
    // picture stays as it was.
    const SpritePtr sprite = game ? game->GetBlockSprite(spriteIdx) : nullptr;
    if (!sprite) return;
    image->SetSprite(sprite);
    if (shadowImage) shadowImage->SetSprite(sprite);
}

void Block::UpdateTileCoord() {
    const Vec2 local = game->boardNodeAligned->WorldToLocal(Vec2(Node().Position()));
    // Floor and not a bare cast, which rounds towards zero: half a cell left of the board is -0.5
    // and must give -1, not column 0.
    tileX = static_cast<int>(std::floor(local.x / BlockPuzzleGame::BLOCK_SIZE));
    tileY = static_cast<int>(std::floor(local.y / BlockPuzzleGame::BLOCK_SIZE));
}

void Block::ShowShadowUnique(int tx, int ty) {
    if (!shadow) return;
    shadow->SetActive(true);
    shadow->SetLocalPosition(BlockPuzzleGame::CellCentre(tx, ty));
    shadow->SetLocalScale(1);
}

void Block::HideShadow() {
    if (shadow) shadow->SetActive(false);
}

void Block::OnPutIntoBoard(SceneNode& parent, int tx, int ty) {
    Node().SetParent(&parent, Keep::World);
    Node().SetLocalPosition(BlockPuzzleGame::CellCentre(tx, ty));
    Node().SetLocalScale(1);
    Node().SetLocalEuler({0, 0, 0});
    tileX = tx;
    tileY = ty;
    if (shadow) shadow->Destroy();
    // With both references cleared, later shadow calls and OnDestroy find nothing to act on.
    shadow = nullptr;
    shadowImage = nullptr;
}

void Block::DestroySelfSilent() {
    Node().Destroy();
}

void Block::DestroySelf() {
    // Widened: a saved game may name any look, the largest int too.
    const std::string effect = fmt::format("block-break-{}", std::int64_t{value} + 1);
    // Value 0 looks for "block-break-1". Without a controller or an effect of that name the block
    // goes with neither sound nor shards.
    if (game && game->HasGFX(effect)) {
        game->PlayClearSound();
        game->ShowGFX(effect, Node().Position(), Vec3(1), 2);
    }
    Node().Destroy();
}

void Block::EnableGray(bool enabled) {
    image->SetMaterial(enabled ? grayMaterial : originMaterial);
}

void Block::ShowClearMark(bool shown) {
    if (clearMark->ActiveSelf() != shown) clearMark->SetActive(shown);
}
