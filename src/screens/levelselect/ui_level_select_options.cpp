// The options half of the setup screen: the piece-count selector, the shape picker, the rotation and preview toggles
// with their bubbles, and the award and option marks of the pages.

#include <charconv>

#include "actions/composites.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "actions/value_actions.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "engine/assets.h"
#include "engine/faults.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/toggle.h"
#include "platform/log.h"
#include "screens/levelselect/level_select_picture.h"
#include "screens/levelselect/level_table.h"
#include "screens/levelselect/picture_scroller.h"
#include "screens/levelselect/ui_level_select.h"
#include "services/analytics_service.h"

namespace {

constexpr Color SELECTED{1, 1, 1, 1};                // On the selector's coloured middle.
constexpr Color UNSELECTED{0.40f, 0.47f, 0.54f, 1};  // Soft ink.
// The index is the shape number and the text a key in the "ready" group. The array's size is also
// the range that ShowShapeMark and OnSelectShape work with, so a new shape needs an entry here, a
// button named by its number and a picture in shapeSpriteList.
constexpr std::array<const char*, 5> SHAPE_NAMES{"Normal", "Classic", "Cartoon", "Leaf", "Block"};

}  // namespace

// Carries the store's options over to the controls. Until `init` is set, no bubble is shown and no
// piece count is written back, so a stored count that is not on the selector shows the first item
// without being overwritten here.
void UILevelSelect::initSwitches() {
    const GlobalStore& store = *GlobalStore::Instance;
    togglePicture->SetIsOn(!store.PictureOff());
    toggleRotate->SetIsOn(store.AllowRotate());
    selectedShardsNumIdx = 0;
    for (int i = 0; i < shardsNumPanel->ChildCount(); ++i) {
        if (shardsNumPanel->Child(i).Name() == store.ShardsNumLevelDesc()) {
            selectedShardsNumIdx = i;
            break;
        }
    }
    updateSelectedShardsNumState(-1);
    init = true;
    if (store.AllowRotate()) {
        Actions::SceneNodeExt::StopAllActions(rotateBubbleObject);
        rotateBubbleObject->SetActive(false);
        showToggleBubble(*rotateBubbleObject, *rotateBubbleText, "ready", "Rotate on");
    }
}

// Lays the items out around the selected one, SELECTOR_STEP apart: with item 2 selected, item 0
// goes to x -380 and item 3 to 190. A positive time slides them with both buttons off until an
// item's closing callback turns them on again; otherwise they are placed at once.
void UILevelSelect::updateSelectedShardsNumState(float time) {
    using namespace Actions;
    const int count = shardsNumPanel->ChildCount();
    if (time > 0) {
        btnShardsNumDecrease->SetInteractable(false);
        btnShardsNumIncrease->SetInteractable(false);
    }
    const Ref<UILevelSelect> self(this);
    for (int i = 0; i < count; ++i) {
        SceneNode& item = shardsNumPanel->Child(i);
        const Vec2 target{static_cast<float>(i - selectedShardsNumIdx) * SELECTOR_STEP, item.AnchoredPosition().y};
        if (time > 0) {
            // A slide still running would pull the item towards its old place. Its callback is
            // dropped with it, but the new sequence brings its own.
            SceneNodeExt::StopAllActions(item);
            SceneNodeExt::RunAction(
                item, Sequence::Create(MoveTo::Create(time, Vec3(target, 0), true), CallFunc::Create([self] {
                                           if (!self) return;
                                           self->btnShardsNumDecrease->SetInteractable(true);
                                           self->btnShardsNumIncrease->SetInteractable(true);
                                       })));
        } else {
            item.SetAnchoredPosition(target);
        }
        const bool selected = i == selectedShardsNumIdx;
        for (Text* label : item.GetAllBelow<Text>()) label->SetColor(selected ? SELECTED : UNSELECTED);
        item.SetLocalScale(selected ? 1.0f : 0.8f);
        if (selected) {
            if (init) GlobalStore::Instance->SetShardsNumLevelDesc(item.Name());
            updateGridMask();
        }
    }
}

void UILevelSelect::OnSelectedShardsNumChanged(bool force) {
    // The selector has to come first: it writes the new piece count to the store, and the updates
    // after it read the count from there.
    updateSelectedShardsNumState(SELECTOR_SECONDS);
    updatePlayButtonText(force);
    updateRewardCoinText(force);
    updateCurrentPageOptionMark(force);
}

void UILevelSelect::OnClickShardsNumDecrease() {
    if (selectedShardsNumIdx <= 0) return;
    --selectedShardsNumIdx;
    OnSelectedShardsNumChanged(true);
}

void UILevelSelect::OnClickShardsNumIncrease() {
    // The last item is ChildCount() - 1; an empty panel gives -1, so the button then does nothing.
    if (selectedShardsNumIdx >= shardsNumPanel->ChildCount() - 1) return;
    ++selectedShardsNumIdx;
    OnSelectedShardsNumChanged(true);
}

// The index must be that of a selector item; with any other, none is marked as selected and the
// store keeps its former count.
void UILevelSelect::changeLevelOptions(int i, bool allowRotate, bool pictureOff) {
    selectedShardsNumIdx = i;
    OnSelectedShardsNumChanged(true);
    toggleRotate->SetIsOn(allowRotate);
    togglePicture->SetIsOn(!pictureOff);
}

void UILevelSelect::updateGridMask() {
    GlobalStore& store = *GlobalStore::Instance;
    SpritePtr mask;
    if (selectedShardsNumIdx >= 0 && selectedShardsNumIdx < shardsNumPanel->ChildCount()) {
        const std::string& desc = shardsNumPanel->Child(selectedShardsNumIdx).Name();
        try {
            mask = Assets::LoadSprite(LevelTable::GridMaskSprite(desc, store.ShardShape()));
        } catch (const AssetError& error) {
            // Without its mask the pages show no outlines; the game still starts.
            Log::Debug("{}", error.what());
        }
    }
    // A null mask is passed on too, so that the outlines of an earlier choice are not kept in the
    // store or the carousel.
    scrollPictures->ChangeGridMask(mask);
    store.gridMask = mask;
}

void UILevelSelect::OnOptionToggleChanged(Toggle& toggle) {
    GlobalStore& store = *GlobalStore::Instance;
    const bool on = toggle.IsOn();
    if (&toggle == &*togglePicture) {
        // The toggle says that the preview is shown, the store that it is off, hence the negation.
        // The other option's bubble is put away so that the two are not up together.
        store.SetPictureOff(!on);
        Actions::SceneNodeExt::StopAllActions(rotateBubbleObject);
        rotateBubbleObject->SetActive(false);
        showToggleBubble(*pictureBubbleObject, *pictureBubbleText, "ready", on ? "Overlay on" : "Overlay off");
    } else if (&toggle == &*toggleRotate) {
        store.SetAllowRotate(on);
        Actions::SceneNodeExt::StopAllActions(pictureBubbleObject);
        pictureBubbleObject->SetActive(false);
        showToggleBubble(*rotateBubbleObject, *rotateBubbleText, "ready", on ? "Rotate on" : "Rotate off");
    } else {
        updateCurrentPageOptionMark(true);
        return;
    }
    updatePlayButtonText(true);
    updateRewardCoinText(true);
    updateCurrentPageOptionMark(true);
}

void UILevelSelect::showToggleBubble(SceneNode& bubble, Text& label, std::string_view group, std::string_view key) {
    using namespace Actions;
    if (!init) return;
    label.SetText(I18N::GetText(group, key));
    SceneNodeExt::StopAllActions(bubble);
    bubble.SetActive(true);
    // A fade that was stopped half way leaves the group partly transparent, so the alpha is put
    // back. The bubble then stays for 3 seconds, fades for 0.5 and is switched off after 3.5 in
    // all.
    if (auto* fade = bubble.Get<CanvasGroup>()) fade->alpha = 1;
    SceneNodeExt::RunAction(bubble, Sequence::Create(DelayTime::Create(BUBBLE_SECONDS), FadeOut::Create(BUBBLE_FADE),
                                                     Active::Create(false)));
}

void UILevelSelect::OnClickSelectShape() {
    const bool show = !panelSelectShape->ActiveSelf();
    panelSelectShape->SetActive(show);
    ShowShapeMark(GlobalStore::Instance->ShardShape());
}

void UILevelSelect::ShowShapeMark(int shape) {
    // The shape buttons are named by their shape numbers.
    for (int i = 0; i < static_cast<int>(SHAPE_NAMES.size()); ++i) {
        SceneNode* button = panelSelectShape->Find(std::to_string(i));
        SceneNode* mark = button ? button->Find("mark") : nullptr;
        if (mark) mark->SetActive(i == shape);
    }
}

void UILevelSelect::OnSelectShape(SceneNode& button) {
    int shape = -1;
    const std::string& name = button.Name();
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), shape);
    // The whole name has to be a number from 0 to 4: "3" passes, while "3a" is not read to its end
    // and "7" is out of range.
    if (error != std::errc() || end != name.data() + name.size() || shape < 0 ||
        shape >= static_cast<int>(SHAPE_NAMES.size())) {
        Log::Debug("no piece shape is named {}", name);
        return;
    }
    // Stored before updateShapeNameAndImage, whose updateGridMask reads the shape from the store.
    // The play button needs no update, as the shape is no part of the saved board's key.
    GlobalStore::Instance->SetShardShape(shape);
    ShowShapeMark(shape);
    panelSelectShape->SetActive(false);
    updateShapeNameAndImage(shape);
}

void UILevelSelect::updateShapeNameAndImage(int shape) {
    updateGridMask();
    const std::size_t index =
        shape >= 0 && shape < static_cast<int>(SHAPE_NAMES.size()) ? static_cast<std::size_t>(shape) : 0;
    shapeName->SetText(I18N::GetText("ready", SHAPE_NAMES[index]));
    // A shape outside the names is shown under the first name, but with no picture for it the
    // images keep what they showed.
    if (shape < 0 || static_cast<std::size_t>(shape) >= shapeSpriteList.size()) {
        Log::Debug("piece shape {} has no picture", shape);
        return;
    }
    for (const Ref<Image>& shown : shardImageList) {
        if (shown) shown->SetSprite(shapeSpriteList[static_cast<std::size_t>(shape)]);
    }
}

void UILevelSelect::updateRewardCoinText(bool force) {
    const GlobalStore& store = *GlobalStore::Instance;
    // On PT_PROGRESS the award belongs to the saved record, so only a forced call replaces it with
    // one for the store's options.
    if (store.PackType == GlobalStore::PT_PROGRESS && !force) return;
    const int award = LevelTable::Award(store.ShardsNumLevelDesc(), store.AllowRotate(), store.AwardRotateFactor,
                                        store.PictureOff(), store.AwardPictureOffFactor);
    for (const auto& page : scrollPictures->Pages()) page->rewardText->SetText("+" + std::to_string(award));
}

void UILevelSelect::updateCurrentPageOptionMark(bool force) {
    const GlobalStore& store = *GlobalStore::Instance;
    if (store.PackType == GlobalStore::PT_PROGRESS && !force) return;
    LevelSelectPicture* page = scrollPictures->CurrentPage();
    if (!page) return;
    page->optImgHint->SetActive(!store.PictureOff());
    page->optImgRotation->SetActive(store.AllowRotate());
    const std::optional<LevelInfo> level = LevelTable::GetLevelInfo(store.ShardsNumLevelDesc());
    // The mark shows the number of pieces, so a grid of 6 by 8 gives 48; a piece count unknown to
    // the table leaves it blank.
    page->optTextShardNum->SetText(level ? std::to_string(level->boardGridWidth * level->boardGridHeight) : "");
}
