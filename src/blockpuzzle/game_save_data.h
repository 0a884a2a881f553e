#pragma once

#include <string_view>

#include "engine/per_run.h"

/// The best block-game score of the one mode there is, "classic". It is kept in the preferences and read back when
/// the run first asks for it, so a new run starts from the last best rather than from 0.
class GameSaveData {
public:
    static constexpr const char* CLASSIC = "classic";
    static constexpr const char* BEST_SCORE_CLASSIC_KEY = "best-score-classic";

    static PerRun<GameSaveData> Instance;

    /// 0, with a logged error, for any other mode.
    int GetBestScore(std::string_view gameMode);
    /// Stores `score` as the best, whether it is higher or not.
    void SaveBestScore(std::string_view gameMode, int score);
    /// Keeps the higher of the best and `score`, and answers it.
    int CheckBestScore(std::string_view gameMode, int score);

private:
    bool IsKnown(std::string_view gameMode) const;
    void LoadOnce();

    bool loaded = false;
    int bestScoreClassic = 0;
};
