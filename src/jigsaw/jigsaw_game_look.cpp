// The board's look as the settings panel and the set-up change it: the theme, the hint picture, the snap strength and
// the colour adjustment of the pieces, and the marks of the puzzle's options. Every value is stored as it changes.

#include <fmt/format.h>

#include "core/global_store.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "jigsaw/jigsaw_game.h"

void JigsawGame::TogglePicture(bool enabled) {
    boardImage->SetEnabled(enabled);
    OnChangeHintLevel(GlobalStore::Instance->HintLevel());
}

void JigsawGame::OnChangeHintLevel(float level) {
    boardImage->SetAlpha(level);
    GlobalStore::Instance->SetHintLevel(level);
}

void JigsawGame::OnChangeMagnetic(float magnetic) {
    GlobalStore::Instance->SetMagnetic(magnetic);
}

void JigsawGame::OnChangeSaturation(float value, bool preview) {
    GlobalStore::Instance->SetSaturation(value);
    ApplyAdjustColor(preview, value, -1, -1);
}

void JigsawGame::OnChangeBrightness(float value, bool preview) {
    GlobalStore::Instance->SetBrightness(value);
    ApplyAdjustColor(preview, -1, value, -1);
}

void JigsawGame::OnChangeContrast(float value, bool preview) {
    GlobalStore::Instance->SetContrast(value);
    ApplyAdjustColor(preview, -1, -1, value);
}

void JigsawGame::SetAdjustColorPreview(Image& preview) {
    imageAdjustColorPreview = &preview;
    preview.SetSprite(GlobalStore::Instance->picture);
    const GlobalStore& store = *GlobalStore::Instance;
    ApplyAdjustColor(true, store.Saturation(), store.Brightness(), store.Contrast());
}

void JigsawGame::ApplyAdjustColor(bool preview, float saturation, float brightness, float contrast) {
    // The preview always shows the values; the pieces, which share three materials, and the hint picture under them
    // take them only when they are applied.
    std::vector<MaterialPtr> materials;
    if (imageAdjustColorPreview) materials.push_back(imageAdjustColorPreview->GetMaterial());
    if (!preview) {
        materials.insert(materials.end(),
                         {pieceMaterial, shineMaterial, transparentMaterial, boardImage->GetMaterial()});
    }
    for (const MaterialPtr& material : materials) {
        if (!material) continue;
        if (saturation >= 0) material->SetFloat("_Saturation", saturation);
        if (brightness >= 0) material->SetFloat("_Brightness", brightness);
        if (contrast >= 0) material->SetFloat("_Contrast", contrast);
    }
}

void JigsawGame::SwitchTheme(int index) {
    for (int k = 0; k < int(themeBackgrounds.size()); ++k) themeBackgrounds[k]->Node().SetActive(k == index);
}

void JigsawGame::UpdateCurrentPageOptionMark() {
    const GlobalStore& puzzle = *GlobalStore::Instance;
    optImgHint->SetActive(!puzzle.PictureOff());
    optImgRotation->SetActive(puzzle.AllowRotate());
    const int side = model ? model->Geometry().Side() : 0;
    optTextShardNum->SetText(fmt::format("{0}x{0}", side));
}
