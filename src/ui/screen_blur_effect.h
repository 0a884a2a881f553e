#pragma once

#include <functional>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/material.h"

/// How strongly a blur softens: the kernel's spread, the passes, and how far the picture is first scaled down.
struct BlurData {
    static void Describe(Schema<BlurData>& schema);

    float blur_size = 1;
    int blur_iteration = 4;
    int blur_down_sample = 4;
    float blur_spread = 1;
};

/// Blurs the drawn screen: on screen every frame while `render_blur_effect` is set, or once, as a picture handed to
/// a panel that wants the screen beneath it as a soft background.
class ScreenBlurEffect : public ScreenEffect {
public:
    static constexpr int BLUR_HOR_PASS = 0;
    static constexpr int BLUR_VER_PASS = 1;

    /// Receives the blurred picture and owns it from then on.
    using Callback = std::function<void(RenderTexturePtr)>;

    static void Describe(Schema<ScreenBlurEffect>& schema);

    /// Captures the next drawn screen for `callback`; without `data` the defaults of `BlurData`.
    void EnableBlurRender(const std::optional<BlurData>& data, Callback callback);
    /// Drops a pending capture; its callback never runs.
    void DisabledBlurRender();

    void OnRenderImage(const RenderTexturePtr& source, RenderTexture& destination) override;

    /// What a pass of the material is drawn with, for a source of that size.
    static float BlurSizeOf(const BlurData& data, int iteration) {
        return data.blur_size * (1 + data.blur_spread * static_cast<float>(iteration));
    }

private:
    void Awake() override;

    MaterialPtr blur_mat;
    BlurData settings;
    bool render_blur_effect = false;
    bool render_blur_screenShot = false;
    Callback blur_callback;
};

/// Gives its panel a blurred picture of the screen beneath it, one frame after the panel opens; the panel waits
/// hidden until then.
class BlurView : public Component {
public:
    static void Describe(Schema<BlurView>& schema);

    void SetBlurImage(RenderTexturePtr rt);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    std::string mainCamera = "Main Camera";
    Ref<ScreenBlurEffect> ui_blur_effect;
    Ref<SceneNode> bg_obj;
    RenderTexturePtr blur_bg_rt;
    bool waiting = false;  // For the picture of this showing.
};
