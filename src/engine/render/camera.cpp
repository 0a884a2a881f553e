/*
 * Keeps one shared list of the enabled cameras, and draws a camera's child nodes through a fresh
 * DrawList into its target texture.
 */
#include "engine/render/camera.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace {

/// A handle whose camera has gone reads as empty, so the list needs no reset between runs.
std::vector<Ref<Camera>>& EnabledCameras() {
    static std::vector<Ref<Camera>> enabled;
    return enabled;
}

}  // namespace

std::vector<Ref<Camera>> Camera::Running() {
    auto& enabled = EnabledCameras();
    std::erase_if(enabled, [](const Ref<Camera>& camera) { return !camera; });
    // A copy, so a camera that starts or stops meanwhile does not disturb the caller's loop.
    return enabled;
}

void Camera::OnEnable() {
    EnabledCameras().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(EnabledCameras(), [this](const Ref<Camera>& camera) { return !camera || camera == this; });
}

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("targetTexture", &Camera::targetTexture);
}

void Camera::Render() {
    if (!targetTexture || !IsRunning()) return;
    DrawList list;
    list.Begin(Node().WorldBounds());
    // Adding the node itself would call this camera's Draw, whose Skip keeps the children out.
    list.AddChildren(Node());
    Painter::Current().Paint(list, *targetTexture);
}
