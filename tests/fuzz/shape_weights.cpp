// The block game's shape weights and protect settings, which an update of the package may change. A document that
// cannot be read deals every shape alike; whatever it holds, every draw is a shape of the catalogue.

#include <cstdlib>

#include "blockpuzzle/block_game.h"
#include "blockpuzzle/classic_dealer.h"
#include "blockpuzzle/shape_catalogue.h"
#include "fuzz/fuzz_input.h"
#include "platform/files.h"

namespace {

constexpr int SPRITE_COUNT = 7;
constexpr int DRAWS = 64;
constexpr int DEALS = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput::SharedPlatform();
    Files::Write(Files::PackageDir() / "data" / "shape-probability.json", FuzzInput::Text(data, size));
    BlockGame::Dealer dealer = ClassicDealer(SPRITE_COUNT);
    for (int draw = 0; draw < DRAWS; ++draw) {
        if (!ShapeCatalogue::IsShape(dealer.drawShape())) std::abort();
    }
    // The protect search runs on the deals, with the document's chances.
    BlockGame game(std::move(dealer));
    for (int deal = 0; deal < DEALS; ++deal) {
        for (int box = 0; box < BlockGame::BOX_COUNT; ++box) game.SetBoxPiece(box, std::nullopt);
        game.Deal();
    }
    return 0;
}
