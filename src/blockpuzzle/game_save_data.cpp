/*
 * Keeps the score in memory in front of the stored preference: the first read fetches it, later
 * reads use the copy, and a save writes both. The mode is checked first in each public call, so an
 * unknown one touches neither.
 */
#include "blockpuzzle/game_save_data.h"

#include <utility>

#include "platform/log.h"
#include "platform/prefs_store.h"

PerRun<GameSaveData> GameSaveData::Instance;

bool GameSaveData::IsKnown(std::string_view gameMode) const {
    if (gameMode == CLASSIC) return true;
    Log::Error("invalid game mode: {}", gameMode);
    return false;
}

void GameSaveData::LoadOnce() {
    if (std::exchange(loaded, true)) return;
    bestScoreClassic = PrefsStore::GetInt(BEST_SCORE_CLASSIC_KEY, 0);
}

int GameSaveData::GetBestScore(std::string_view gameMode) {
    if (!IsKnown(gameMode)) return 0;
    LoadOnce();
    return bestScoreClassic;
}

void GameSaveData::SaveBestScore(std::string_view gameMode, int score) {
    if (!IsKnown(gameMode)) return;
    // A save counts as a load, so that no later read fetches over the score set here.
    loaded = true;
    bestScoreClassic = score;
    PrefsStore::SetInt(BEST_SCORE_CLASSIC_KEY, score);
}

int GameSaveData::CheckBestScore(std::string_view gameMode, int score) {
    if (!IsKnown(gameMode)) return 0;
    LoadOnce();
    if (bestScoreClassic >= score) return bestScoreClassic;
    SaveBestScore(gameMode, score);
    return score;
}
