#pragma once

#include <array>
#include <cstdint>

/// The constants that several parts of the game share.
namespace Const {

// Paths below the game server's address.
inline constexpr const char* API_MISC_PING = "v1/misc/ping";
inline constexpr const char* API_USER_LOGIN = "v2/user/login";
inline constexpr const char* API_USER_LOGIN_ADS_REWARD = "v1/user/daily_ads_award";
inline constexpr const char* API_USER_GOOGLE_BIND = "v2/user/google_bind";
inline constexpr const char* API_USER_FACEBOOK_BIND = "v1/user/facebook_bind";
inline constexpr const char* API_USER_APPLE_BIND = "v2/user/apple_bind";
inline constexpr const char* API_USER_APPLE_UNBIND = "v2/user/apple_unbind";
inline constexpr const char* API_USER_PROGRESS_SYNC = "v1/user/progress_sync";
inline constexpr const char* API_PHOTO_BUY_PACK = "v1/photo/buy";
inline constexpr const char* API_PHOTO_QUERY_PACK = "v1/photo/query_pack";
inline constexpr const char* API_PHOTO_MARK_DONE = "v1/photo/mark_done";
inline constexpr const char* API_PHOTO_QUERY_PHOTO_HASHES = "v1/photo/query_photo_hashes";
inline constexpr const char* API_AWARD_PHOTO_DONE = "v2/award/photo_done";
inline constexpr const char* API_AWARD_LEVELUP = "v2/award/levelup";
inline constexpr const char* API_AWARD_EXTRA_BONUS = "v2/award/extra_bonus";
inline constexpr const char* API_AWARD_WATCH_AD = "v1/award/watch_ad";
inline constexpr const char* API_AWARD_SHARE = "v1/award/share";
inline constexpr const char* API_AWARD_ADD_EXP = "v1/award/add_exp";
inline constexpr const char* API_AWARD_TEMP_REMOVE_ADS = "v1/award/temp_remove_ads";
inline constexpr const char* API_AWARD_LOGIN_REWARD = "v1/award/daily_award";
inline constexpr const char* API_AWARD_LOGIN_REWARD_ADS = "v1/award/daily_award_ads";

/// Below the rank-board server's address.
inline constexpr const char* API_RANK_UPLOAD_SCORE = "v1/upload_rank_board_score";

// A piece in a cell of a mask sheet, in the sheet's pixels: its body, its image over its body, and the margin for its
// tabs. The `_NEW` values hold for the shapes 1 to 4, the others for shape 0.
inline constexpr float SHARD_DESIGN_GRID_SIZE = 120;
inline constexpr float SHARD_GRID_FACTOR = 194 / SHARD_DESIGN_GRID_SIZE;
inline constexpr float SHARD_DESIGN_GRID_SIZE_NEW = 146;
inline constexpr float SHARD_GRID_FACTOR_NEW = 194 / SHARD_DESIGN_GRID_SIZE_NEW;
inline constexpr float SHARD_BORDER_SIZE = 37;

// The piece tray.
inline constexpr int MAX_ROW_COUNT = 2;
inline constexpr float SCROLL_VIEW_SPACE = 2;
inline constexpr float SCROLL_VIEW_PADDING_TOP = 30;
inline constexpr float SCROLL_VIEW_PADDING_LEFT = 10;
inline constexpr float SHARD_CANDIDATE_Z = 0;

// The board.
inline constexpr float SHARD_MOVING_Z = 0;
inline constexpr float POS_ADJUST_PERCENT = 0.25f;
inline constexpr float BOARD_MIN_SCALE_FACTOR = 0.75f;  ///< The smallest zoom, of the zoom that fits the board.
inline constexpr float BOARD_MIN_SCALE_BORDER = 60;
inline constexpr int ALL_SHARD_IN_BOARD_RANGE = 256;  ///< How far beyond the picture's edge a dropped group may lie.

inline constexpr int MAX_CUSTOM_PHOTO = 50;
inline constexpr int MAX_RECOMMEND_PLACE = 12;     ///< Places on the world map.
inline constexpr int MAX_RECOMMEND_PAY_PLACE = 0;  ///< Those among them that cost coins.
inline constexpr int MAX_FREE_GAME_COUNT = 2;      ///< Games started before interstitial ads may begin.
inline constexpr int MAX_RECENT_PACK_COUNT = 50;

/// Red, green, blue and alpha.
inline constexpr std::array<std::uint8_t, 4> GRAY_BLUE{158, 169, 204, 255};

inline constexpr const char* APP_CHANNEL = "GooglePlay";

/// The names that a new player may be given; the avatars 0 to 9 go with the first list, 10 to 19 with the second.
extern const std::array<std::array<const char*, 50>, 2> PLAYER_NAMES;

}  // namespace Const
