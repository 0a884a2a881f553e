#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/http.h"

#include "platform/json.h"

/// The rank board's side of a finished block game: the score upload's form and reply, and how a row of the list
/// looks. The dialog that sends and shows them is `UIDialogGameOver`.
namespace RankBoard {

inline constexpr int UPLOAD_RETRIES = 5;
inline constexpr float RETRY_DELAY = 2;  ///< Seconds between a failed attempt and the next.
inline constexpr double TIMEOUT = 30;    ///< Seconds.

/// The preference that caches the last list, by mode.
std::string CachedListKey(std::string_view gameMode);

struct Player {
    std::string id;
    std::string name;
    std::string avatar;
};

Http::Fields UploadForm(std::string_view gameMode, const Player& player, int score);

/// The reply's code and, when it is 0 or more, its list. Throws `JsonError` for a reply that is no such object.
struct Reply {
    int ret = 0;
    std::optional<JsonValue> rank;
};
Reply ReadReply(std::string_view text);

struct Row {
    int rank = 0;  ///< The place, counted from 0.
    int score = 0;
    bool isMe = false;
    std::string name;
    std::string avatar;
};

/// None for a row that is hidden (a negative place). Throws `JsonError` for a row that lacks a member or holds one of
/// another type.
std::optional<Row> ReadRow(const JsonValue& row);

/// The places 0 to 2 have a medal each (icons 0 to 2); 3 to 19 a badge with the place counted from 1 (icon 3), and
/// beyond that another badge (icon 4).
struct RankIcon {
    int icon = 0;
    std::optional<int> number;
};
RankIcon IconFor(int rank);

/// The avatar's number when `avatarCount` sprites have one for it; none for a number out of range. Throws
/// `std::invalid_argument` for a text that is no decimal number.
std::optional<int> AvatarIndex(std::string_view avatar, int avatarCount);

}  // namespace RankBoard
