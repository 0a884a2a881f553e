// The jigsaw game's saved board and tray order, read back on resume: the first byte picks which. A damaged board
// resumes with what came before the damage, and a board that resumes saves again as it lies.

#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "jigsaw/board_geometry.h"
#include "jigsaw/board_model.h"
#include "jigsaw/game_records.h"
#include "jigsaw/game_state_file.h"
#include "jigsaw/saved_board.h"
#include "jigsaw/snap_rules.h"
#include "platform/json.h"

namespace {

constexpr float MAGNETIC = 0.25f;  // The snap setting's default share of a piece.

void ResumeBoard(std::string_view text) {
    static const BoardGeometry geometry = *BoardGeometry::Make("6x6", 1);
    BoardModel model{geometry};
    const RestoredBoard board = ReadGameState(text, PieceIds(model));
    PlaceRestoredPieces(model, board, true);
    // The game's pass after a resume: every piece takes the test after a drop.
    for (int i = 0; i < model.Count(); ++i) CheckOnBoard(model, i, SnapTolerance(geometry, MAGNETIC));
    if (board.gameTime) GameTimeString(*board.gameTime);
    const std::string saved = WriteGameState(PiecesToSave(model), board.gameTime.value_or(0), 0);
    if (ReadGameState(saved, PieceIds(model)).error) std::abort();
}

void ReorderTray(std::string_view text) {
    try {
        const TrayOrder order = ReadTrayOrder(text);
        std::vector<int> row{0, 1, 2, 3, 4, 5, 6, 7};
        if (order.order) ApplyTrayOrder(row, *order.order);
    } catch (const JsonError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = FuzzInput::Text(data, size);
    if (FuzzInput::Choice(text, 2) == 0) {
        ResumeBoard(text);
    } else {
        ReorderTray(text);
    }
    return 0;
}
