/*
 * Fills one cell of the grid of made puzzles from a saved record and answers its two taps.
 * SetPicture keeps a copy of the record and starts a routine that brings in the photo while the
 * cell already shows. Both taps work from that copy, and without one they do nothing.
 */
#include "screens/create/ui_create_list_row_item.h"

#include <algorithm>

#include "core/saved_game_data.h"
#include "engine/render/texture_load.h"
#include "engine/widgets/image.h"
#include "platform/log.h"
#include "screens/create/custom_photo_files.h"
#include "screens/create/ui_create.h"
#include "ui/utils.h"

void UICreateListRowItem::Describe(Schema<UICreateListRowItem>& schema) {
    schema.Field("image", &UICreateListRowItem::image);
    schema.Field("markDone", &UICreateListRowItem::markDone);
    schema.Field("btnDelete", &UICreateListRowItem::btnDelete);
    schema.Handler("OnClick", &UICreateListRowItem::OnClick);
    schema.Handler("OnClickDelete", &UICreateListRowItem::OnClickDelete);
}

void UICreateListRowItem::SetPicture(const CustomPhoto& info) {
    Node().SetActive(true);
    customInfo = info;
    markDone->SetActive(info.done);
    btnDelete->SetActive(false);
    StartRoutine(loadImageFromLocal(CustomPhotoFiles::GetCustomPhotoPath(info.packId, info.photoId).string()));
}

Routine UICreateListRowItem::loadImageFromLocal(std::string path) {
    const TextureLoad load = Utils::LoadCompressedFile(path);
    while (!load.IsDone()) co_await NextFrame();
    if (load.Result()) {
        image->SetSprite(Sprite::Create(load.Result()));
        image->SetColor(WHITE);
    } else {
        // The cell keeps its blank face and still opens its puzzle.
        Log::Debug("the picture of a custom puzzle cannot be shown: {}", load.Error());
    }
}

void UICreateListRowItem::SwitchDelete(bool enable) {
    btnDelete->SetActive(enable);
}

void UICreateListRowItem::OnClick() {
    // The delete button's own active state serves as the delete mode flag, so a tap on the picture
    // opens nothing while that button shows.
    if (btnDelete->ActiveSelf() || !customInfo) return;
    const std::vector<CustomPhoto>& photos = SavedGameData::Instance->GetCustomPhotos();
    // The page is looked up at each tap instead of being stored, because removals shift it: once
    // the record at 0 is gone, the one that was at 2 must open page 1.
    const auto found = std::ranges::find_if(photos, [this](const CustomPhoto& photo) {
        return photo.packId == customInfo->packId && photo.photoId == customInfo->photoId;
    });
    if (found == photos.end()) return;
    UICreate::OpenSetup(static_cast<int>(found - photos.begin()));
}

void UICreateListRowItem::OnClickDelete() {
    if (!customInfo) return;
    // The local copy is what the removal below uses; the member is emptied first, so a further tap
    // on this cell returns early.
    const CustomPhoto info = *customInfo;
    customInfo.reset();
    Node().SetActive(false);  // Gone from the grid at once, though destroyed after the frame.
    Node().Destroy();
    SavedGameData::Instance->RemoveCustomPhoto(info);
}
