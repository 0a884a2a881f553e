#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The bonus wheel's motion and prizes, apart from the panel that shows them. The pointer turns clockwise, so speeds
/// and the distances still to turn are negative degrees; an angle stays within (-360, 360).
namespace WheelSpin {

/// Degrees per second that the pointer starts with.
inline constexpr float DEFAULT_MAX_SPEED = -1000;
/// How long the pointer turns at full speed before it brakes.
inline constexpr float FULL_SPEED_SECONDS = 0.1f;

/// The angle after turning at `speed` for `seconds`; the remainder keeps the sign of the turn.
float TurnPointer(float angle, float speed, float seconds);

/// The degrees still to turn, between -1080 and -360, for a pointer at `angle` to rest on the slot at `slotAngle`
/// (measured clockwise from the rest direction): always one to three full turns, so the wheel never stops short.
float BrakeDistance(float angle, float slotAngle);

/// The constant deceleration that takes `speed` to 0 over `distance` degrees.
float BrakeAccelerate(float speed, float distance);

struct BrakeStep {
    float angle = 0;
    float speed = 0;
    bool stopped = false;
};

/// One frame of braking: the pointer moves by the mean of the speeds at the frame's two ends, which is exact for a
/// constant deceleration, and stops in the frame in which its speed would turn round.
BrakeStep Brake(float angle, float speed, float accelerate, float seconds);

/// What a slot shows for its prize.
enum class SlotLook { AdFree, Coins, BigWin };

/// The prize -1 is a temporary ad-free period; the largest coin prize gets the big-win look.
SlotLook LookOf(int prize, const std::vector<int>& prizes);

/// The game server's answer to a spin.
struct Reply {
    int ret = 0;
    int idx = 0;
    int award = 0;    ///< Coins, or 0 or less for the ad-free prize.
    int seconds = 0;  ///< Of the ad-free period; read only when `award` <= 0.
    int coin = 0;     ///< The balance; read only when `award` > 0.
};

/// Nothing for a reply that cannot be read, and also for one whose slot the wheel does not have: braking towards a
/// slot that is not there would have no place to stop.
std::optional<Reply> ReadReply(std::string_view text, int slotCount);

/// "02:05" for 125 seconds: the free-spin countdown.
std::string FormatMinutes(int seconds);
/// "00:59:59": the ad-free label.
std::string FormatHours(float seconds);

}  // namespace WheelSpin
