/*
 * Runs the rules of the block game on a grid of cells and a few boxes of pieces, and tells an
 * optional listener what happened. Drop writes a piece into the cells and starts a move, which
 * queues the blocks of full lines for removal. Advance moves the clock and carries out what has
 * fallen due; when a move's last step is done, it is scored, new pieces are dealt if the boxes are
 * empty, and the game-over test runs or waits for the queue to drain. The magnet and a restored
 * save go through the same moves.
 */
#include "blockpuzzle/block_game.h"

#include <algorithm>
#include <utility>

#include "blockpuzzle/protect_chance.h"
#include "blockpuzzle/scoring.h"
#include "blockpuzzle/shape_catalogue.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Removals and the magnet fall due on a clock that sums frame times, so "due" allows for rounding.
constexpr double DUE_SLACK = 1e-6;

int CellIndex(int tx, int ty) {
    return CellMask::Index(tx, ty);
}

}  // namespace

BlockGame::BlockGame(Dealer dealer) : dealer(std::move(dealer)) {}

// A place off the board gives the same answer as an empty cell.
std::optional<BlockGame::Block> BlockGame::BlockAt(int tx, int ty) const {
    if (!CellMask::OnBoard(tx, ty)) return std::nullopt;
    return cells[CellIndex(tx, ty)];
}

// Bit i stands for cells[i], the layout that CellMask and ShapeCatalogue work on.
CellMask::Mask BlockGame::Taken() const {
    CellMask::Mask taken = 0;
    for (int i = 0; i < CELL_COUNT; ++i) {
        if (cells[i]) taken |= CellMask::Mask{1} << i;
    }
    return taken;
}

void BlockGame::PutBlock(int tx, int ty, int spriteIdx) {
    // A taken cell keeps its block, and a place off the board is ignored.
    if (!CellMask::OnBoard(tx, ty) || cells[CellIndex(tx, ty)]) return;
    cells[CellIndex(tx, ty)] = Block{spriteIdx, nextId++};
}

void BlockGame::ClearBlocks() {
    cells.fill(std::nullopt);
}

bool BlockGame::AllBoxesEmpty() const {
    return std::ranges::none_of(boxes, [](const auto& piece) { return piece.has_value(); });
}

void BlockGame::SetBoxPiece(int box, std::optional<Piece> piece) {
    boxes.at(box) = piece;
}

void BlockGame::Deal() {
    if (tutorial) {
        if (listener) listener->OnTutorialDeal();
        return;
    }
    // Pieces come as a full set: while one box still holds a piece, nothing is dealt and the turn
    // does not count.
    if (!AllBoxesEmpty()) return;
    int percent = ProtectChance::ForTurn(dealer.protect, turn);
    ProtectSearch search(percent > 0 ? Taken() : 0);
    for (int box = 0; box < BOX_COUNT; ++box) {
        int shapeIdx = -1;
        if (percent > 0 && Random::Range(0, 100) < percent) {
            if (const auto pick = search.PickShape(lastProtectedShapes)) {
                shapeIdx = pick->shapeIdx;
                Log::Debug("idx: {}, protect: {}, x: {}, y: {}", box, pick->shapeIdx, pick->x, pick->y);
            }
            // Adjusted after each successful roll, even when the search found no shape, so later
            // boxes of this deal roll against the new chance.
            percent = ProtectChance::AfterProtectPiece(percent, *dealer.protect);
        }
        FillBox(box, shapeIdx);
        // One more weighted draw for a piece that fits nowhere; the game-over test deals with whatever it gives.
        if (!TestPieceFits(box)) FillBox(box, -1);
    }
    // The next deal hands these shapes to its search, so they are taken from the boxes as finally
    // filled, after second draws.
    lastProtectedShapes.reset();
    for (const auto& piece : boxes) {
        if (piece) lastProtectedShapes.set(piece->shapeIdx);
    }
    ++turn;
}

void BlockGame::FillBox(int box, int shapeIdx) {
    // A negative index asks for a weighted draw; without a draw function it is shape 0.
    if (shapeIdx < 0) shapeIdx = dealer.drawShape ? dealer.drawShape() : 0;
    // A weight list longer than the catalogue could name a shape that does not exist: that draw is the single cell.
    if (!ShapeCatalogue::IsShape(shapeIdx)) shapeIdx = 0;
    // At least 1, so that the range is not empty when there are no sprites.
    boxes[box] = Piece{shapeIdx, Random::Range(0, std::max(1, dealer.spriteCount))};
    if (listener) listener->OnPieceDealt(box);
}

// The box must hold a piece, as it is read without a check.
bool BlockGame::TestPieceFits(int box) {
    const bool fits = ShapeCatalogue::FitsAnywhere(boxes[box]->shapeIdx, Taken());
    if (listener) listener->OnPieceFitTested(box, fits);
    return fits;
}

bool BlockGame::CanDrop(int box, int x, int y) const {
    // A pending magnet clear blocks drops, but queued removals do not: until its removal falls
    // due, a vanishing block still counts as taken.
    if (gameOver || magnetClearAt || box < 0 || box >= BOX_COUNT || !boxes[box]) return false;
    return ShapeCatalogue::Fits(boxes[box]->shapeIdx, Taken(), x, y);
}

bool BlockGame::Drop(int box, int x, int y) {
    if (!CanDrop(box, x, y)) return false;
    // The box is emptied before the move starts, because a move without lines completes inside
    // StartMove and Deal must already see the box as empty.
    const Piece piece = *std::exchange(boxes[box], std::nullopt);
    const auto offsets = ShapeCatalogue::Offsets(piece.shapeIdx);
    for (const auto& offset : offsets) cells[CellIndex(x + offset.x, y + offset.y)] = Block{piece.spriteIdx, nextId++};
    StartMove(MoveKind::Drop, static_cast<int>(offsets.size()));
    return true;
}

std::uint32_t BlockGame::StartMove(MoveKind kind, int dropCount) {
    const std::uint32_t id = nextId++;
    // The counter starts at 1, for the scheduling itself. FinishMoveStep gives that step back, so
    // a move that fills no line completes at once, and one that does stays open until its last
    // removal.
    moves.push_back(Move{id, kind, 1, dropCount, 0});
    ScheduleClears(moves.back());
    FinishMoveStep(id);
    return id;
}

void BlockGame::ScheduleClears(Move& move) {
    auto schedule = [&](int tx, int ty, int step) {
        const auto& block = cells[CellIndex(tx, ty)];
        if (!block) return;
        // Counts removals, not blocks: a full row crossing a full column adds 2 * SIDE steps,
        // though only 2 * SIDE - 1 blocks go.
        ++move.counter;
        // The block's id goes along with the cell, so that a removal cannot take another block
        // that has come to that cell meanwhile.
        const Removal removal{now + CLEAR_INTERVAL * step, CellIndex(tx, ty), block->id, move.id};
        // The queue stays sorted by time, and upper_bound puts a new removal behind those due at
        // the same moment.
        const auto place = std::ranges::upper_bound(removals, removal.at, {}, &Removal::at);
        removals.insert(place, removal);
    };
    // Every line is found on the board as it stands, so a cell where a full row crosses a full column is scheduled
    // twice; whichever removal comes first takes it.
    const CellMask::FullLines lines = CellMask::FindFullLines(Taken());
    for (int col = 0; col < CellMask::SIDE; ++col) {
        if (lines.columns & (1 << col)) {
            for (int ty = 0; ty < CellMask::SIDE; ++ty) schedule(col, ty, ty);
        }
    }
    for (int row = 0; row < CellMask::SIDE; ++row) {
        if (lines.rows & (1 << row)) {
            for (int tx = 0; tx < CellMask::SIDE; ++tx) schedule(tx, row, tx);
        }
    }
    if (lines.Any() && listener) listener->OnLinesFound(lines.Count());
}

void BlockGame::FinishMoveStep(std::uint32_t moveId) {
    const auto move = std::ranges::find(moves, moveId, &Move::id);
    if (move == moves.end() || --move->counter > 0) return;
    // Copied first, since erasing invalidates the iterator and CompleteMove still needs the
    // counts.
    const Move done = *move;
    moves.erase(move);
    CompleteMove(done);
}

void BlockGame::CompleteMove(const Move& move) {
    if (!tutorial) {
        const MoveScore result{move.dropCount, move.clearCount, Scoring::AwardLevel(move.clearCount),
                               Scoring::MovePoints(move.dropCount, move.clearCount)};
        score += result.points;
        if (listener) listener->OnMoveScored(result);
    }
    // Dealing comes before the game-over test, which would otherwise judge empty boxes. A magnet
    // move leaves dealing out; the listener hears of its end instead.
    if (move.kind != MoveKind::Magnet) Deal();
    CheckGameOver();
    if (!tutorial) needSave = true;
    if (move.kind == MoveKind::Magnet && listener) listener->OnMagnetDone();
}

void BlockGame::Advance(float seconds) {
    now += seconds;
    if (!gameOver) gameTime += seconds;
    for (;;) {
        // With nothing queued, now + 1 lies beyond the limit tested below, so it never counts as
        // due.
        const double removalAt = removals.empty() ? now + 1 : removals.front().at;
        const double magnetAt = magnetClearAt.value_or(now + 1);
        if (std::min(removalAt, magnetAt) > now + DUE_SLACK) break;
        // On a tie the removal goes first, so blocks due at that moment are gone before the magnet
        // looks for full lines.
        if (removalAt <= magnetAt) {
            const Removal removal = removals.front();
            removals.erase(removals.begin());
            auto& block = cells[removal.cell];
            // At a crossing the second removal finds the cell empty: it adds nothing to
            // clearCount, but still finishes its step below, or the move would never complete.
            if (block && block->id == removal.blockId) {
                const Block removed = *std::exchange(block, std::nullopt);
                if (const auto move = std::ranges::find(moves, removal.moveId, &Move::id); move != moves.end()) {
                    ++move->clearCount;
                }
                if (listener)
                    listener->OnBlockRemoved(removal.cell % CellMask::SIDE, removal.cell / CellMask::SIDE, removed);
            }
            FinishMoveStep(removal.moveId);
        } else {
            // Reset before the move starts; otherwise the loop would find it due again and drops
            // would stay blocked.
            magnetClearAt.reset();
            StartMove(MoveKind::Magnet, 0);
        }
        // The postponed test runs once, when the last queued removal is done.
        if (removals.empty() && std::exchange(gameOverTestWaiting, false)) CheckGameOver();
    }
}

void BlockGame::CheckGameOver() {
    if (gameOver) return;
    // Blocks still waiting to vanish would make the board look fuller than it will be, so the
    // verdict waits for Advance.
    if (!removals.empty()) {
        gameOverTestWaiting = true;
        return;
    }
    RunGameOverTest();
}

void BlockGame::RunGameOverTest() {
    int tested = 0;
    bool anyFits = false;
    for (int box = 0; box < BOX_COUNT; ++box) {
        if (!boxes[box]) continue;
        ++tested;
        // The test stands left of the or, so that it runs for each filled box and the listener
        // hears every result, even after one piece fits.
        anyFits = TestPieceFits(box) || anyFits;
    }
    // With no piece in the boxes there is nothing to judge, and the game goes on.
    if (tested == 0 || anyFits) return;
    gameOver = true;
    if (listener) listener->OnGameOver();
}

void BlockGame::ResumeRestored() {
    // A save taken while lines were vanishing still holds them; they go before the game can be judged.
    if (CellMask::FindFullLines(Taken()).Any()) {
        StartMove(MoveKind::Restore, 0);
        return;
    }
    Deal();
    CheckGameOver();
}

// One block in each column is enough: once all have fallen, row 0 is full and clears.
bool BlockGame::CanMagnetSave() const {
    const CellMask::Mask taken = Taken();
    for (int tx = 0; tx < CellMask::SIDE; ++tx) {
        if ((taken & CellMask::Column(tx)) == 0) return false;
    }
    return true;
}

std::vector<BlockGame::MagnetFall> BlockGame::UseMagnet() {
    alreadyReborn = true;
    gameOver = false;
    std::vector<MagnetFall> falls;
    int longestOrder = 0;
    for (int tx = 0; tx < CellMask::SIDE; ++tx) {
        int order = 0;
        for (int ty = 0; ty < CellMask::SIDE; ++ty) {
            auto& block = cells[CellIndex(tx, ty)];
            if (!block) continue;
            // Blocks at heights 0, 2 and 5 end at 0, 1 and 2. Each keeps its id, and the cell it
            // leaves becomes empty.
            if (ty != order) cells[CellIndex(tx, order)] = std::exchange(block, std::nullopt);
            falls.push_back({tx, ty, order, order});
            longestOrder = std::max(longestOrder, order);
            ++order;
        }
    }
    // Even when nothing moved the clear still runs: it brings the boxes back and tests the board again.
    magnetClearAt = now + MAGNET_STEP * longestOrder + MAGNET_FALL;
    return falls;
}

bool BlockGame::TickAutosave(float seconds) {
    if (gameOver) return false;
    saveTimer -= seconds;
    if (saveTimer >= 0) return false;
    // The countdown restarts even when there is nothing to save, so true comes at most once per
    // interval. needSave is left as it is.
    saveTimer = SAVE_GAME_STATE_INTERVAL;
    return needSave && !tutorial;
}
