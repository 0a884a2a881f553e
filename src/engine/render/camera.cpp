#include "engine/render/camera.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("targetTexture", &Camera::targetTexture);
}

void Camera::Render() {
    if (!targetTexture || !IsRunning()) return;
    DrawList list;
    list.Begin(Node().WorldBounds());
    list.AddChildren(Node());
    Painter::Current().Paint(list, *targetTexture);
}
