/*
 * Reads a list index back from the preferences, advances it with wrap-around, and reports a move
 * to analytics.
 */
#include "services/gate_rotation.h"

#include "core/saved_game_data.h"
#include "platform/prefs_store.h"
#include "services/analytics_service.h"

namespace GateRotation {

int SavedIndex(std::string_view key, std::size_t count) {
    const int index = PrefsStore::GetInt(key, 0);
    return index < 0 || static_cast<std::size_t>(index) >= count ? 0 : index;
}

int Next(std::string_view key, int index, std::size_t count) {
    // In a list of 3, index 2 gives (2 + 1) % 3 = 0, and -1 counts as 0 and gives 1. `count` is
    // the divisor and must not be 0.
    const int next = static_cast<int>((static_cast<std::size_t>(index < 0 ? 0 : index) + 1) % count);
    PrefsStore::SetInt(key, next);
    return next;
}

void ReportSwitch(int index) {
    AnalyticsService::LogEvent("switch_gate",
                               {{"player_id", SavedGameData::Instance->playerId}, {"index", std::to_string(index)}});
}

}  // namespace GateRotation
