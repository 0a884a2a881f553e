#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The small records a game leaves for the menus and for its own resume: the options last used on a picture, the
/// puzzle in play for the continue prompt, and the order of the tray.

struct PuzzleOptions {
    bool rotate = false;
    bool pictureOff = false;
    std::string shardNumDesc;  ///< Such as "10x10".
};

/// The name of the options file of a picture.
std::string LastParamKey(std::string_view packId, std::string_view photoId);
std::string WriteLastParam(const PuzzleOptions& options);

struct DailyDate {
    int year;
    int month;
    int day;
    int dailyIdx;
};

struct LastGameInfo {
    int gameType = 0;
    std::optional<DailyDate> daily;  ///< Only for daily pictures.
    std::string packId;
    std::string photoId;
    PuzzleOptions options;
    int shape = 0;
    std::string imagePath;
};
std::string WriteLastGameInfo(const LastGameInfo& info);

/// The tray's order: the ids of row 0 from its first slot, then those of row 1, under the saved board's name.
std::string WriteTrayOrder(std::string_view key, std::span<const int> ids);

struct TrayOrder {
    std::string key;
    std::optional<std::vector<int>> order;
};
/// Throws `JsonError` for text that is no JSON or has no "key".
TrayOrder ReadTrayOrder(std::string_view text);

/// Lets each listed id trade places with whatever lies at its position in the row; ids not in the row are passed
/// over. A found piece whose position lies past the row's end stops the walk: the trades so far stay, and the text
/// says why.
std::optional<std::string> ApplyTrayOrder(std::vector<int>& rowIds, std::span<const int> order);

/// "mm:ss", or "hh:mm:ss" from the first hour on.
std::string GameTimeString(float seconds);

/// The coins a solved picture earns: the base for its piece count (1 when it has none), times the factors for
/// rotation and for playing without the picture.
int CoinAward(int baseForPieceCount, bool rotate, int rotateFactor, bool pictureOff, int pictureOffFactor);
