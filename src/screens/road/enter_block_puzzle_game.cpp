/*
 * Enters the block game through PaceGame, which counts the entry, and logs the click.
 */
#include "screens/road/enter_block_puzzle_game.h"

#include "screens/road/game_pacing.h"
#include "services/log_event_service.h"

namespace Road {

void EnterBlockPuzzleGame() {
    PaceGame("BlockPuzzleGame");
    LogEventService::LogEvent("click_block_puzzle");
}

}  // namespace Road
