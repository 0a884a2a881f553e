/*
 * Runs the screen where custom puzzles are listed, deleted and begun. Start chooses between the
 * list and the dialog for a new picture, depending on whether saved puzzles exist, and
 * onLoadCustomPhotos builds one cell for each. The visible state is kept in the nodes' own active
 * flags: LateUpdate derives the empty state and the top buttons from them every frame, and
 * OnClickBack reads them to decide where back leads. Delete mode is spread to the cells by
 * switchDelete.
 */
#include "screens/create/ui_create.h"

#include "core/const.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/toggle.h"
#include "screens/create/photo_trim_ops.h"
#include "screens/create/ui_create_list_row_item.h"
#include "screens/grid_cells.h"
#include "screens/road/change_scene.h"
#include "services/analytics_service.h"
#include "ui/back_swipe_ops.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

/// The masks are fitted to the frame once the screen's layout has settled.
constexpr float ALIGN_MASK_DELAY = 3;

const char* HD_LABEL_ON = "2048 x 2048";
const char* HD_LABEL_OFF = "1024 x 1024";

}  // namespace

void UICreate::Describe(Schema<UICreate>& schema) {
    schema.Field("btnNew", &UICreate::btnNew);
    schema.Field("rightTopButtons", &UICreate::rightTopButtons);
    schema.Field("btnDelete", &UICreate::btnDelete);
    schema.Field("btnCancel", &UICreate::btnCancel);
    schema.Field("dlgCreateChoose", &UICreate::dlgCreateChoose);
    schema.Field("customPhotoList", &UICreate::customPhotoList);
    schema.Field("listContent", &UICreate::listContent);
    schema.Field("templateListItem", &UICreate::templateListItem);
    schema.Field("emptyState", &UICreate::emptyState);
    schema.Field("photoTrim", &UICreate::photoTrim);
    schema.Field("imageForTrim", &UICreate::imageForTrim);
    schema.Field("trimOps", &UICreate::trimOps);
    schema.Field("maskTop", &UICreate::maskTop);
    schema.Field("maskBottom", &UICreate::maskBottom);
    schema.Field("maskLeft", &UICreate::maskLeft);
    schema.Field("maskRight", &UICreate::maskRight);
    schema.Field("trimRangeTop", &UICreate::trimRangeTop);
    schema.Field("trimRangeRight", &UICreate::trimRangeRight);
    schema.Field("trimRangeBottom", &UICreate::trimRangeBottom);
    schema.Field("trimRangeLeft", &UICreate::trimRangeLeft);
    schema.Field("cameraCapture", &UICreate::cameraCapture);
    schema.Field("imageCapturePhoto", &UICreate::imageCapturePhoto);
    schema.Field("renderTarget", &UICreate::renderTarget);
    schema.Field("renderTargetHD", &UICreate::renderTargetHD);
    schema.Field("toggleHD", &UICreate::toggleHD);
    schema.Field("textCoin", &UICreate::textCoin);
    schema.Field("loadingMark", &UICreate::loadingMark);
    schema.Handler("OnClickNew", &UICreate::OnClickNew);
    schema.Handler("OnClickTakePhoto", &UICreate::OnClickTakePhoto);
    schema.Handler("OnClickPhotoAlbum", &UICreate::OnClickPhotoAlbum);
    schema.Handler("OnClickClose", &UICreate::OnClickClose);
    schema.Handler("OnClickPhotoTrim", &UICreate::OnClickPhotoTrim);
    schema.Handler("OnClickBack", &UICreate::OnClickBack);
    schema.Handler("OnClickDelete", &UICreate::OnClickDelete);
    schema.Handler("OnClickCancel", &UICreate::OnClickCancel);
    schema.Handler("OnToggleHD", &UICreate::OnToggleHD);
    schema.Handler("OnClickCoinStore", &UICreate::OnClickCoinStore);
}

void UICreate::OpenSetup(int photoIdx) {
    GlobalStore& store = *GlobalStore::Instance;
    store.PackType = GlobalStore::PT_CUSTOM;
    // `targetPhotoIdx` is a position in this list, so the list is fetched afresh together with it;
    // an index paired with an older list could point at another puzzle.
    store.customPhotos = SavedGameData::Instance->GetCustomPhotos();
    store.targetPhotoIdx = photoIdx;
    store.PushScene(NavigationKey::CREATE);
    Road::ChangeScene("LevelSelect");
}

void UICreate::Start() {
    BackSwipeOps::Ensure(Node(), this, [this] { OnClickBack(); });
    AnalyticsService::LogEvent("enter_create");
    if (GlobalStore::Instance) {
        GlobalStore::Instance->AddCoinListener(*textCoin);
        GlobalStore::Instance->CoinAwardFlyTarget = textCoin->Node().Parent();
    }
    Utils::BindAllButtonClickSound(Node());
    Utils::CheckAllFontOutlineSize(Node());
    dlgCreateChoose->SetActive(false);
    photoTrim->SetActive(false);
    loadingMark->SetActive(false);
    btnNew->SetActive(true);
    rightTopButtons->SetActive(true);
    // Runs before any cell is loaded, so here it mainly puts the Delete button in place of Cancel.
    switchDelete(false);
    // The wait runs beside the rest of Start; the list does not depend on the masks being fitted.
    StartRoutine(alignMaskLater());
    if (SavedGameData::Instance->GetCustomPhotoCount() > 0) {
        customPhotoList->SetActive(true);
        onLoadCustomPhotos();
    } else {
        dlgCreateChoose->SetActive(true);
        customPhotoList->SetActive(false);
    }
}

void UICreate::LateUpdate() {
    // A deleted cell leaves at once, so the empty state follows the grid itself, and with nothing left to delete the
    // delete buttons make way for the new-puzzle button alone.
    bool any = false;
    for (SceneNode* cell : listContent->Children()) any = any || cell->ActiveSelf();
    // The new-puzzle button doubles as the sign that the list is on screen: while it is hidden,
    // neither the empty state nor the top buttons show.
    const bool listShown = btnNew->ActiveSelf();
    emptyState->SetActive(listShown && !any);
    rightTopButtons->SetActive(listShown && any);
}

void UICreate::onLoadCustomPhotos() {
    for (SceneNode* cell : listContent->Children()) cell->DestroyImmediate();
    // One size is worked out from the widths of the list and the screen and the template's shape,
    // then given to both the grid and each cell so that they agree.
    const Vec2 cell = GridCells::CellSize(customPhotoList->Size().x, Node().Size().x, templateListItem->Node().Size());
    if (auto* grid = listContent->Get<GridLayout>()) grid->SetCellSize(cell);
    for (const CustomPhoto& photo : SavedGameData::Instance->GetCustomPhotos()) {
        UICreateListRowItem& item = Instantiate(*templateListItem, &*listContent);
        // Switched on explicitly, so the copy shows even when the template itself is kept
        // inactive.
        item.Node().SetActive(true);
        item.SetPicture(photo);
        item.Node().SetSize(cell);
    }
}

void UICreate::OnClickNew() {
    // Delete mode ends first, so the dialog never opens over cells waiting to be deleted. At the
    // limit, the message's callback turns the mode on again.
    OnClickCancel();
    if (SavedGameData::Instance->GetCustomPhotoCount() < Const::MAX_CUSTOM_PHOTO) {
        dlgCreateChoose->SetActive(true);
        return;
    }
    if (!UIManager::Instance) return;
    // The limit is written out in this text, which is also the key of its translation, so it has
    // to change along with MAX_CUSTOM_PHOTO.
    UIManager::Instance->ShowMsgNotify(I18N::GetText("create", "Limit to create 50 puzzles\nChoose a puzzle to delete"),
                                       std::nullopt, [self = Ref<UICreate>(this)] {
                                           if (self) self->OnClickDelete();
                                       });
}

void UICreate::OnClickClose() {
    dlgCreateChoose->SetActive(false);
    photoTrim->SetActive(false);
    customPhotoList->SetActive(true);
}

void UICreate::returnToList() {
    photoTrim->SetActive(false);
    customPhotoList->SetActive(true);
    btnNew->SetActive(true);
    // Only a first setting: LateUpdate hides these buttons again in the same frame when the list
    // has no active cell.
    rightTopButtons->SetActive(true);
}

void UICreate::OnClickBack() {
    // Back leaves in two steps: from the crop view to the list, and from the list to the world
    // map.
    if (photoTrim->ActiveSelf()) {
        returnToList();
        return;
    }
    Road::ChangeScene("World");
}

void UICreate::switchDelete(bool enable) {
    btnCancel->SetActive(enable);
    btnDelete->SetActive(!enable);
    // Reaches only the cells that exist now; children without the row component are passed over.
    for (SceneNode* cell : listContent->Children()) {
        if (auto* item = cell->Get<UICreateListRowItem>()) item->SwitchDelete(enable);
    }
}

void UICreate::OnClickDelete() {
    switchDelete(true);
}

void UICreate::OnClickCancel() {
    switchDelete(false);
}

void UICreate::OnToggleHD(bool on) {
    if (Text* label = toggleHD->Node().GetBelow<Text>()) label->SetText(on ? HD_LABEL_ON : HD_LABEL_OFF);
}

void UICreate::OnClickCoinStore() {
    AnalyticsService::LogEvent("click_coin_store");
    Road::ShowCoinStore();
}

Routine UICreate::alignMaskLater() {
    co_await WaitSeconds(ALIGN_MASK_DELAY);
    onAlignMask();
}

// Fits the four masks around the crop frame. Positions are in world units and sizes in local ones,
// hence the division by `k`: with k = 2, frame edges at 900 and 300 give a height of 300. Each
// size is the distance from a mask's own position to the frame's edge, so a mask meets the frame
// only if its position marks its outer edge.
void UICreate::onAlignMask() {
    const float k = Node().WorldScale().x;
    const float frameHeight = (trimRangeTop->Position().y - trimRangeBottom->Position().y) / k;
    maskTop->SetSize({maskTop->Size().x, (maskTop->Position().y - trimRangeTop->Position().y) / k});
    // The bottom mask takes its width from the top one, so both span the same breadth.
    maskBottom->SetSize({maskTop->Size().x, (trimRangeBottom->Position().y - maskBottom->Position().y) / k});
    // The side masks are only as high as the frame, which keeps them from overlapping the top and
    // bottom masks at the corners.
    maskLeft->SetSize({(trimRangeLeft->Position().x - maskLeft->Position().x) / k, frameHeight});
    maskRight->SetSize({(maskRight->Position().x - trimRangeRight->Position().x) / k, frameHeight});
}
