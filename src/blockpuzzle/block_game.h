#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "blockpuzzle/cell_mask.h"
#include "blockpuzzle/config_shape_probabilities.h"
#include "blockpuzzle/protect_search.h"

class JsonValue;

/// One block game apart from its pictures: the 8 x 8 board, the three boxes below it, dealing, the staggered clearing
/// of full lines, scoring, the game-over test and the magnet, all on a clock of its own that the scene advances each
/// frame. The scene shows what it is told through `Listener` and never changes the game behind its back.
///
/// Cells are (tx, ty), tx from the left and ty from the bottom. A cleared block stays on the board until its turn in
/// the stagger comes, so the board is what the player sees.
class BlockGame {
public:
    static constexpr int BOX_COUNT = 3;
    static constexpr int CELL_COUNT = CellMask::SIDE * CellMask::SIDE;
    static constexpr float CLEAR_INTERVAL = 0.05f;         ///< Seconds between the removals of one line.
    static constexpr float SAVE_GAME_STATE_INTERVAL = 15;  ///< Seconds between autosaves.
    static constexpr float MAGNET_STEP = 0.05f;            ///< Seconds between the blocks of a column falling.
    static constexpr float MAGNET_FALL = 0.2f;             ///< Seconds that one block falls.

    struct Piece {
        int shapeIdx = -1;
        int spriteIdx = -1;
        bool operator==(const Piece&) const = default;
    };

    struct Block {
        int spriteIdx = -1;
        std::uint32_t id = 0;  ///< Unique in this game, so that a late removal cannot take a newer block.
    };

    /// What dealing draws from: weights and protect settings as configured, and the number of block looks.
    struct Dealer {
        std::function<int()> drawShape;
        std::optional<ConfigShapeProbabilities::Protect> protect;
        int spriteCount = 1;
    };

    /// A move's result, once its last removal has happened.
    struct MoveScore {
        int dropCount = 0;
        int clearCount = 0;
        int awardLevel = 0;
        int points = 0;  ///< 0 in a tutorial, where nothing is scored.
    };

    /// One block pulled down by the magnet: `order` counts the blocks of its column from the bottom.
    struct MagnetFall {
        int tx = 0;
        int fromTy = 0;
        int toTy = 0;
        int order = 0;
    };

    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnPieceDealt(int /*box*/) {}
        /// After every fit test of a piece: a piece that fits nowhere is shown grey.
        virtual void OnPieceFitTested(int /*box*/, bool /*fits*/) {}
        /// A move found full lines; its removals follow.
        virtual void OnLinesFound(int /*lineCount*/) {}
        virtual void OnBlockRemoved(int /*tx*/, int /*ty*/, const Block& /*block*/) {}
        virtual void OnMoveScored(const MoveScore& /*score*/) {}
        virtual void OnGameOver() {}
        /// In a tutorial, where the step deals in place of the game.
        virtual void OnTutorialDeal() {}
        /// The magnet's clear and test are done; the boxes may come back.
        virtual void OnMagnetDone() {}
    };

    explicit BlockGame(Dealer dealer);

    void SetListener(Listener* value) { listener = value; }

    // The board

    static int CoordKey(int tx, int ty) { return tx + ty * 10000; }
    std::optional<Block> BlockAt(int tx, int ty) const;
    CellMask::Mask Taken() const;
    /// For a tutorial's prepared board and for tests.
    void PutBlock(int tx, int ty, int spriteIdx);
    void ClearBlocks();

    // The boxes

    const std::optional<Piece>& BoxPiece(int box) const { return boxes.at(box); }
    bool AllBoxesEmpty() const;
    void SetBoxPiece(int box, std::optional<Piece> piece);

    // Play

    /// Deals three pieces when every box is empty; in a tutorial asks the step instead.
    void Deal();
    /// Whether the piece of `box` would go onto the board with its bottom-left corner at (x, y).
    bool CanDrop(int box, int x, int y) const;
    /// Puts the piece there and starts its move. False, changing nothing, when it cannot.
    bool Drop(int box, int x, int y);
    /// Runs what falls due: removals, the completion of moves and the magnet's clear.
    void Advance(float seconds);
    /// Greys the pieces that fit nowhere and ends the game when none fits. Waits while removals are pending, since
    /// they may make room.
    void CheckGameOver();

    /// Resumes a restored game: the full lines that the save held are cleared and scored, then the game deals and
    /// tests for game over.
    void ResumeRestored();

    /// Whether every column holds a block, the condition for offering the magnet.
    bool CanMagnetSave() const;
    /// Ends the game over: every column's blocks fall to its bottom at once in the board, and the falls are returned
    /// for the scene to animate. Their clear follows once the last one has landed.
    std::vector<MagnetFall> UseMagnet();

    /// True each 15 seconds of play when a finished move is not yet saved.
    bool TickAutosave(float seconds);

    // State

    int Score() const { return score; }
    double GameTime() const { return gameTime; }
    int Turn() const { return turn; }
    bool IsGameOver() const { return gameOver; }
    bool AlreadyReborn() const { return alreadyReborn; }
    bool NeedSave() const { return needSave; }
    bool RemovalsPending() const { return !removals.empty(); }
    bool MagnetPending() const { return magnetClearAt.has_value(); }
    bool InTutorial() const { return tutorial; }
    void SetTutorial(bool value) { tutorial = value; }

    // The saved game

    /// The whole game as its file holds it. Marks the game saved.
    JsonValue Save();
    /// Reads a file's text into this freshly started game. A value that cannot be read keeps its fresh state and the
    /// others are still read; the errors are answered.
    std::optional<std::string> Restore(std::string_view text);

private:
    enum class MoveKind { Drop, Magnet, Restore };

    struct Move {
        std::uint32_t id = 0;
        MoveKind kind = MoveKind::Drop;
        int counter = 1;
        int dropCount = 0;
        int clearCount = 0;
    };

    struct Removal {
        double at = 0;
        int cell = 0;
        std::uint32_t blockId = 0;
        std::uint32_t moveId = 0;
    };

    int DealOne(int box, ProtectSearch& search, int& percent, bool& searching);
    void FillBox(int box, int shapeIdx);
    bool TestPieceFits(int box);
    std::uint32_t StartMove(MoveKind kind, int dropCount);
    void ScheduleClears(Move& move);
    void FinishMoveStep(std::uint32_t moveId);
    void CompleteMove(const Move& move);
    void RunGameOverTest();
    void RestoreBox(const JsonValue& state, int box);

    Dealer dealer;
    Listener* listener = nullptr;
    std::array<std::optional<Block>, CELL_COUNT> cells;
    std::array<std::optional<Piece>, BOX_COUNT> boxes;
    std::vector<Move> moves;
    std::vector<Removal> removals;  // In the order in which they fall due.
    std::optional<double> magnetClearAt;
    double now = 0;
    std::uint32_t nextId = 1;

    int score = 0;
    double gameTime = 0;
    int turn = 0;
    ProtectSearch::ShapeSet lastProtectedShapes;
    bool gameOver = false;
    bool alreadyReborn = false;
    bool needSave = false;
    bool gameOverTestWaiting = false;
    bool tutorial = false;
    float saveTimer = SAVE_GAME_STATE_INTERVAL;
};
