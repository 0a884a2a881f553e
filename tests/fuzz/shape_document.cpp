// The shape weights and protect settings as the content server sends them, for every mode. A bad document is
// refused and changes nothing; whatever was loaded, every draw is a shape of the catalogue and every chance a sum
// that the game can count.

#include <cstdlib>

#include "blockpuzzle/config_shape_probabilities.h"
#include "blockpuzzle/protect_chance.h"
#include "blockpuzzle/shape_catalogue.h"
#include "engine/per_run.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr int DRAWS = 64;
constexpr int TURNS[] = {0, 1, 7, 30, 1000};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput::SharedPlatform();
    ConfigShapeProbabilities::Load("shape-probability.json", FuzzInput::Text(data, size), false);
    for (const bool is8x8 : {false, true}) {
        for (int draw = 0; draw < DRAWS; ++draw) {
            if (!ShapeCatalogue::IsShape(ConfigShapeProbabilities::Random(is8x8))) std::abort();
        }
        const std::optional<ConfigShapeProbabilities::Protect> protect = ConfigShapeProbabilities::GetProtect(is8x8);
        for (const int turn : TURNS) {
            const int percent = ProtectChance::ForTurn(protect, turn);
            if (protect) ProtectChance::AfterProtectPiece(percent, *protect);
        }
    }
    PerRunBase::ResetAll();
    return 0;
}
