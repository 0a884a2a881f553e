// The block game's saved file, read into a fresh game and played on: what came before the damage stays, the rest
// of the file is answered as an error, and the game that resumes saves a file that reads back whole.

#include <cstdlib>

#include "blockpuzzle/block_game.h"
#include "blockpuzzle/shape_catalogue.h"
#include "fuzz/fuzz_input.h"
#include "platform/json.h"

namespace {

constexpr int SPRITE_COUNT = 7;
constexpr float SETTLE_SECONDS = 5;  // Long enough for every removal and the game-over test to fall due.

// Deals the catalogue in turn, and lets the protect search choose as often as the package says.
BlockGame::Dealer InTurn() {
    BlockGame::Dealer dealer;
    dealer.spriteCount = SPRITE_COUNT;
    dealer.protect = ConfigShapeProbabilities::Protect{0, 90, 2, 30, 60, 8};  // As the package has them.
    dealer.drawShape = [next = 0]() mutable { return next++ % ShapeCatalogue::COUNT; };
    return dealer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BlockGame game(InTurn());
    game.Restore(FuzzInput::Text(data, size));
    game.ResumeRestored();
    game.Advance(SETTLE_SECONDS);
    BlockGame again(InTurn());
    if (again.Restore(game.Save().ToJson())) std::abort();
    return 0;
}
