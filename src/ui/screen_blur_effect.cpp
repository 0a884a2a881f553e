/*
 * Blurs the camera's picture and lends it to panels as a background. A BlurView hides its panel
 * when it is enabled and asks the camera's ScreenBlurEffect for one capture; the effect's next
 * OnRenderImage blurs a reduced copy and hands it to SetBlurImage, which shows the panel again.
 * The effect is enabled only while it has work, and a capture switches it off when done.
 */
#include "ui/screen_blur_effect.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"

void BlurData::Describe(Schema<BlurData>& schema) {
    schema.Field("blur_size", &BlurData::blur_size);
    schema.Field("blur_iteration", &BlurData::blur_iteration);
    schema.Field("blur_down_sample", &BlurData::blur_down_sample);
    schema.Field("blur_spread", &BlurData::blur_spread);
}

void ScreenBlurEffect::Describe(Schema<ScreenBlurEffect>& schema) {
    schema.Field("blur_mat", &ScreenBlurEffect::blur_mat);
    schema.Field("settings", &ScreenBlurEffect::settings);
    schema.Field("render_blur_effect", &ScreenBlurEffect::render_blur_effect);
}

void ScreenBlurEffect::Awake() {
    // Off until a capture is asked for, unless the layout blurs every frame.
    SetEnabled(render_blur_effect);
}

// One capture can be pending at a time: a further call before the next draw replaces the earlier
// settings and callback.
void ScreenBlurEffect::EnableBlurRender(const std::optional<BlurData>& data, Callback callback) {
    settings = data.value_or(BlurData{});
    blur_callback = std::move(callback);
    render_blur_screenShot = true;
    SetEnabled(true);
}

void ScreenBlurEffect::DisabledBlurRender() {
    render_blur_effect = false;
    render_blur_screenShot = false;
    blur_callback = {};
    SetEnabled(false);
}

void ScreenBlurEffect::OnRenderImage(const RenderTexturePtr& source, RenderTexture& destination) {
    // The source must still reach the destination when there is nothing to blur.
    if (!blur_mat || (!render_blur_effect && !render_blur_screenShot)) {
        Blit(source, destination);
        return;
    }
    // A 1080 by 1920 screen with a down sample of 4 is blurred at 270 by 480. The lower limits of
    // 1 prevent a division by zero and a texture without pixels.
    const int downSample = std::max(1, settings.blur_down_sample);
    const int w = std::max(1, source->Width() / downSample);
    const int h = std::max(1, source->Height() / downSample);
    RenderTexturePtr final_blur_rt = RenderTexture::GetTemporary(w, h);
    Blit(source, *final_blur_rt);
    blur_mat->SetVector("_TexelSize", Vec4(1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h), 0, 0));
    for (int i = 1; i <= settings.blur_iteration; ++i) {
        // The passes widen as they go: counting from 1, the default settings give sizes 2, 3, 4
        // and 5.
        blur_mat->SetFloat("_BlurSize", BlurSizeOf(settings, i));
        const RenderTexturePtr temp_rt = RenderTexture::GetTemporary(w, h);
        Blit(final_blur_rt, *temp_rt, blur_mat.get(), BLUR_HOR_PASS);
        // The vertical pass writes back into final_blur_rt, so the result is there after any
        // number of iterations, even none.
        Blit(temp_rt, *final_blur_rt, blur_mat.get(), BLUR_VER_PASS);
    }
    if (render_blur_effect || !render_blur_screenShot) {
        Blit(final_blur_rt, destination);
        return;
    }
    if (blur_callback) {
        RenderTexturePtr capture = RenderTexture::GetTemporary(w, h);
        Blit(final_blur_rt, *capture);
        // The member is emptied before the call, so a picture is delivered once and whatever the
        // callback holds is released after it.
        std::exchange(blur_callback, {})(std::move(capture));
    }
    // The screen itself stays sharp in the frame of a capture; only the callback's copy is
    // blurred.
    Blit(source, destination);
    render_blur_screenShot = false;
    SetEnabled(false);
}

void BlurView::Describe(Schema<BlurView>& schema) {
    schema.Field("mainCamera", &BlurView::mainCamera);
}

void BlurView::Awake() {
    if (SceneNode* camera = Scenes::FindActive(mainCamera)) ui_blur_effect = camera->Get<ScreenBlurEffect>();
    SceneNode& background = SceneNode::Create("blur_bg", &Node());
    background.SetSiblingIndex(0);
    // Anchors at opposite corners with no size delta stretch the picture over the whole panel,
    // whatever its size.
    background.SetAnchors({0, 0}, {1, 1});
    background.SetSizeDelta({0, 0});
    background.SetAnchoredPosition({0, 0});
    background.SetActive(false);
    background.Add<RawImage>();
    bg_obj = background;
}

void BlurView::OnEnable() {
    // Without the effect the panel shows at once, over the plain screen; else it waits for this showing's picture.
    if (!ui_blur_effect || waiting) return;
    waiting = true;
    Node().SetActive(false);
    ui_blur_effect->EnableBlurRender(std::nullopt, Bind(this, &BlurView::SetBlurImage));
}

void BlurView::SetBlurImage(RenderTexturePtr rt) {
    blur_bg_rt = std::move(rt);
    bg_obj->Get<RawImage>()->texture = blur_bg_rt;
    bg_obj->SetActive(true);
    Node().SetActive(true);
    // Cleared only after the panel is active again. Activating it can run OnEnable, which returns
    // at once while `waiting` is set; cleared earlier, the panel would hide again and ask for
    // another picture, over and over.
    waiting = false;
}

void BlurView::OnDestroy() {
    if (!blur_bg_rt && waiting && ui_blur_effect) ui_blur_effect->DisabledBlurRender();
}
