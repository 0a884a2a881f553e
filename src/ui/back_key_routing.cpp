/*
 * Keeps a stack of nodes and a countdown for the latest press: `Step` arms and ages it, and
 * `Check` hands it to the top node.
 */
#include "ui/back_key_routing.h"

void BackKeyRouting::Step(float now, float seconds, bool keyWentDown) {
    if (keyWentDown && now - lastTouchBackTime > REPEAT_GAP) {
        lastTouchBackTime = now;
        backEventExpire = PRESS_LIFETIME;
    } else if (backEventExpire > 0) {
        // A press inside the gap is dropped and does not lengthen the wait of the one before.
        backEventExpire -= seconds;
    }
}

// Removing the node first keeps it to one entry, so a single `Decr` is enough.
void BackKeyRouting::Incr(SceneNode& node) {
    Decr(node);
    backTargetStack.emplace_back(&node);
}

void BackKeyRouting::Decr(SceneNode& node) {
    for (auto it = backTargetStack.begin(); it != backTargetStack.end(); ++it) {
        if (it->Get() == &node) {
            backTargetStack.erase(it);
            return;
        }
    }
}

bool BackKeyRouting::Check(SceneNode& node) {
    while (!backTargetStack.empty() && !backTargetStack.back()) backTargetStack.pop_back();
    if (backTargetStack.empty() || backTargetStack.back().Get() != &node || backEventExpire <= 0) return false;
    // Disarms the press, so a second `Check` in the same frame fails.
    backEventExpire = -1;
    return true;
}
