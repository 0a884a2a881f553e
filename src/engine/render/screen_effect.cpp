#include "engine/render/camera.h"

#include <algorithm>

namespace {

/// In the order in which they started. A handle whose effect has gone reads as empty, so the list needs no reset
/// between runs.
std::vector<Ref<ScreenEffect>>& Started() {
    static std::vector<Ref<ScreenEffect>> started;
    return started;
}

}  // namespace

std::vector<Ref<ScreenEffect>> ScreenEffect::Running() {
    auto& started = Started();
    std::erase_if(started, [](const Ref<ScreenEffect>& effect) { return !effect; });
    return started;
}

void ScreenEffect::OnEnable() {
    Started().emplace_back(this);
}

void ScreenEffect::OnDisable() {
    std::erase_if(Started(), [this](const Ref<ScreenEffect>& effect) { return !effect || effect == this; });
}
