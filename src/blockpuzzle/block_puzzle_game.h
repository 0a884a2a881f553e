#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "blockpuzzle/block_game.h"
#include "engine/per_run.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"

class Block;
class BlockMessageBox;
class CandidateBox;
class Image;
class ResCache;
class Shape;
class Text;
class TutorialBase;
class UIDialogGameOver;
class UIDialogGamePause;
class UIDialogNotifyUseMagnet;
class UIThemeSwitcher;

/// The block-puzzle scene's controller. The rules live in `BlockGame`; this shows them: it makes and moves the
/// blocks and pieces, plays the effects, runs the tutorial, the game-over sequence with its magnet revive, and the
/// saving of an unfinished game.
class BlockPuzzleGame : public Component, public BlockGame::Listener {
public:
    static constexpr const char* GAME_MODE = "classic";  ///< The one mode there is, and the mode without the store.
    /// The mode being played, as the global store names it: it names the saved game, the best score and the rank list.
    static std::string GameMode();
    static constexpr float BLOCK_SIZE = 125;     ///< The edge of a cell, in the board's units.
    static constexpr float GRAY_STEP = 0.035f;   ///< Seconds between blocks as the board greys at the end.
    static constexpr float GAME_OVER_PAUSE = 1;  ///< Seconds from the last grey block to the offer or the dialog.
    static constexpr const char* TUTORIAL_KEY = "enter-prop-count";
    static constexpr float MAGNET_AWAY = 960;  ///< Units below its place where the magnet waits: half the screen.

    /// The piece that holds the one drag there may be: the node of its box.
    static PerRun<Ref<SceneNode>> draggingObject;

    static void Describe(Schema<BlockPuzzleGame>& schema);
    BlockPuzzleGame();
    ~BlockPuzzleGame() override;

    static Vec3 CellCentre(int tx, int ty) { return {BLOCK_SIZE * (tx + 0.5f), BLOCK_SIZE * (ty + 0.5f), 0}; }

    BlockGame& Model() { return *model; }
    const BlockGame& Model() const { return *model; }

    // The board
    Block* GetBoardTile(int tx, int ty) const;
    Block& MakeBlockInBoard(int tx, int ty, int spriteIdx);
    void ClearAllBlocks();
    void SortBlocks(int tx);
    Vec3 GetBoardTilePos(int tx, int ty) const;
    SpritePtr GetBlockSprite(int spriteIdx) const;
    Shape& GenerateShape(SceneNode& parent);
    CandidateBox* GetCandidateBox(int idx) const;
    bool IsInTutorial() const;

    // Moves
    /// Puts the piece of `box` into the board where its blocks stand now; false when it does not fit there.
    bool DropShape(CandidateBox& box, int originX, int originY);
    void OnDragShapeBegin();

    // The preview of the lines that the held piece would complete, with its cells' mask.
    void PreviewLines(std::uint64_t pieceCells);
    void ClearAllHighLight();

    // Effects
    bool HasGFX(const std::string& name) const;
    SceneNode& ShowGFX(const std::string& name, Vec3 position, Vec3 scale, float seconds);
    void PlayClearSound();

    // The tutorial
    void OnNextTutorial();
    void CreateNewShape(int boxIdx, int shapeIdx, int spriteIdx);
    void ShowGuideHandMove(Vec3 start, Vec3 target);
    void HideGuideHand();

    // Flow
    void UnShowGameOver();
    void ShowDialogGameOver();
    void SwitchTheme(int idx);
    void ShowAdsNotReady();
    BlockMessageBox& MessageBox() { return *msgBox; }

    void OnClickBack();
    void OnClickCoinStore();
    void ShowDialogGamePause();

    Ref<SceneNode> boardNodeAligned;
    Ref<SceneNode> boardNode;
    Ref<SceneNode> boardNodeDragging;

private:
    void Awake() override;
    void Start() override;
    void Update(float seconds) override;
    void OnApplicationPause(bool paused) override;

    // What the rules report.
    void OnPieceDealt(int box) override;
    void OnPieceFitTested(int box, bool fits) override;
    void OnLinesFound(int lineCount) override;
    void OnBlockRemoved(int tx, int ty, const BlockGame::Block& block) override;
    void OnMoveScored(const BlockGame::MoveScore& score) override;
    void OnGameOver() override;
    void OnTutorialDeal() override;
    void OnMagnetDone() override;

    void CheckTutorials();
    void OnInitGame();
    bool OnRestoreGameState();
    void SaveGameState();
    void OnResetGameState();
    void ShowScore();
    void ShowExtraAwardTip(int extraLevel);
    void ShowScoreText(int points);
    void GreyBoard(bool grey);
    void OnUseMagnets();
    void ShowDialogNotifyUseMagnet();
    void CloseAllPopupDialogs();
    TutorialBase* CurrentTutorial() const;

    std::vector<Ref<CandidateBox>> candidateBoxesNormal;
    Ref<SceneNode> candidateGroupNormal;
    std::vector<SpritePtr> spriteList;
    Ref<SceneNode> boardNodeCenter;
    Ref<SceneNode> boardBG8x8;
    Ref<SceneNode> boardHighlightRoot8x8;
    Ref<Shape> shapeTemplate;
    Ref<Block> blockTemplate;
    Ref<ResCache> resCache;
    Ref<Text> textScore;
    Ref<Text> textScoreBest;
    Ref<Image> imageExtraAwardTips;
    Ref<Text> textExtraAwardTips;
    std::vector<SpritePtr> sprExtraAwardTips;
    Ref<SceneNode> groupCoin;
    Ref<Text> textCoin;  ///< The coin balance, inside `groupCoin`.
    Ref<SceneNode> adsNotReadyTip;
    Ref<SceneNode> bigMagnet;
    std::vector<Ref<UIThemeSwitcher>> themeSwitcherList;
    Ref<SceneNode> guideHand;
    std::vector<Ref<TutorialBase>> tutorialsClassic;
    Ref<UIDialogGameOver> dlgGameOver;
    Ref<UIDialogNotifyUseMagnet> dlgNotifyUseMagnet;
    Ref<UIDialogGamePause> dlgGamePause;
    Ref<BlockMessageBox> msgBox;

    std::unique_ptr<BlockGame> model;
    std::array<Ref<Block>, BlockGame::CELL_COUNT> cells;  // The board's block nodes, as the model has its blocks.
    std::vector<Ref<CandidateBox>> candidateBoxes;
    Ref<SceneNode> candidateGroup;
    Ref<SceneNode> boardHighlightRoot;
    std::vector<Ref<TutorialBase>> tutorials;
    int curTutorIdx = -1;
    bool playing = false;  ///< The real game has started in this visit.
    int lastBestScore = 0;
    Vec3 bigMagnetOrigPos{0};
};
