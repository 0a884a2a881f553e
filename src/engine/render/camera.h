#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

/// Draws the nodes below its own into a render texture, which its node's rectangle fills. They do not show on screen.
class Camera : public Component, public DrawStep {
public:
    static void Describe(Schema<Camera>& schema);

    void Render();

    /// The cameras that run, in the order in which they started, without a walk over the scene.
    static std::vector<Ref<Camera>> Running();

    RenderTexturePtr targetTexture;

private:
    void OnEnable() override;
    void OnDisable() override;
    Children Draw(DrawList&) override { return Children::Skip; }
};

/// While it runs, the screen is drawn into a texture and passes through it on the way to the window.
class ScreenEffect : public Component {
public:
    virtual void OnRenderImage(const RenderTexturePtr& source, RenderTexture& destination) = 0;

    static std::vector<Ref<ScreenEffect>> Running();

private:
    void OnEnable() final;
    void OnDisable() final;
};
