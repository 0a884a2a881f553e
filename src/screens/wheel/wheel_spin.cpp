/*
 * Computes the pointer's motion and reads the server's reply, without keeping any state. The
 * motion functions chain: BrakeDistance gives the way to the slot, BrakeAccelerate turns it into a
 * deceleration, and Brake applies that frame by frame until `stopped`.
 */
#include "screens/wheel/wheel_spin.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/json.h"

namespace WheelSpin {

namespace {

constexpr float FULL_TURNS_AT_LEAST = 720;

int Sign(float x) {
    return x >= 0 ? 1 : -1;
}

}  // namespace

float TurnPointer(float angle, float speed, float seconds) {
    return std::fmod(angle + seconds * speed, 360.0f);
}

float BrakeDistance(float angle, float slotAngle) {
    // With the pointer at -100 and the slot at 90 the remainder is 10 and the distance -710: the
    // pointer ends at -810, which is -90 after whole turns, the slot's place.
    return std::fmod(-slotAngle - angle, 360.0f) - FULL_TURNS_AT_LEAST;
}

float BrakeAccelerate(float speed, float distance) {
    // Speed -1000 over -720 degrees takes 2 * -720 / -1000 = 1.44 seconds, so the result is about
    // 694, against the turn.
    return -speed / (2 * distance / speed);
}

BrakeStep Brake(float angle, float speed, float accelerate, float seconds) {
    float next = speed + accelerate * seconds;
    BrakeStep step{TurnPointer(angle, (speed + next) / 2, seconds), next, false};
    // Sign counts 0 as positive, so a clockwise turn that brakes to exactly 0 stops in this frame.
    if (Sign(next) == Sign(accelerate)) {
        step.speed = 0;
        step.stopped = true;
    }
    return step;
}

SlotLook LookOf(int prize, const std::vector<int>& prizes) {
    if (prize == -1) return SlotLook::AdFree;
    int best = 0;
    for (int p : prizes) best = std::max(best, p);
    return prize == best ? SlotLook::BigWin : SlotLook::Coins;
}

std::optional<Reply> ReadReply(std::string_view text, int slotCount) {
    try {
        JsonValue json = JsonValue::Parse(text);
        Reply reply;
        reply.ret = json["ret"].AsInt();
        // A negative `ret` is returned alone, before the other fields are read, so such a reply
        // need not carry them.
        if (reply.ret < 0) return reply;
        reply.idx = json["idx"].AsInt();
        reply.award = json["award"].AsInt();
        if (reply.award <= 0) {
            reply.seconds = json["seconds"].AsInt();
        } else {
            reply.coin = json["coin"].AsInt();
        }
        if (reply.idx < 0 || reply.idx >= slotCount) return std::nullopt;
        return reply;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string FormatMinutes(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string FormatHours(float seconds) {
    int h = static_cast<int>(std::floor(seconds / 3600));
    int m = static_cast<int>(std::floor((seconds - 3600.0f * h) / 60));
    int s = static_cast<int>(std::floor(seconds - 3600.0f * h - 60.0f * m));
    return fmt::format("{:02}:{:02}:{:02}", h, m, s);
}

}  // namespace WheelSpin
