/*
 * Fills a three-column grid with the stamps the player has completed, highest level first. Start
 * sizes the cells, clears the old content, creates one item per collected level and only then
 * calls Load on each, which sets the label and requests the thumbnail. An item's level must be set
 * before Load, since both the label and the image path come from it.
 */
#include "screens/reward/ui_level_stamps.h"

#include <fmt/format.h>

#include "content/config_level.h"
#include "content/loading_mark.h"
#include "content/local_tables.h"
#include "core/global_store.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "screens/reward/reward_rules.h"
#include "screens/road/change_scene.h"
#include "ui/back_swipe_ops.h"
#include "ui/utils.h"

void UILevelStampsItem::Describe(Schema<UILevelStampsItem>& schema) {
    schema.Field("image", &UILevelStampsItem::image);
    schema.Field("loadingMark", &UILevelStampsItem::loadingMark);
    schema.Field("label", &UILevelStampsItem::label);
    schema.State("level", &UILevelStampsItem::level);
}

void UILevelStampsItem::Load() {
    Node().SetActive(true);
    label->SetText(RewardRules::LevelText(level));
    const std::optional<ConfigLevel> record = ConfigLevel::GetConfig(level);
    // A level without a table row still shows its label, but no image is requested.
    if (!record) return;
    loadingMark->LoadImage(image, fmt::format("stamps/thumbnails/{}.jpg", level), record->thumbnailSize);
}

void UILevelStamps::Describe(Schema<UILevelStamps>& schema) {
    schema.Field("content", &UILevelStamps::content);
    schema.Field("templateItem", &UILevelStamps::templateItem);
    schema.Field("textNotifyCollect", &UILevelStamps::textNotifyCollect);
    schema.Field("scroller", &UILevelStamps::scroller);
    schema.Optional("textCoin", &UILevelStamps::textCoin);
    schema.Handler("OnClickBack", &UILevelStamps::OnClickBack);
}

void UILevelStamps::Start() {
    BackSwipeOps::Ensure(Node(), this, [this] { OnClickBack(); });
    // The level table has to be ready before the GetConfig and MAX_LEVEL calls below.
    LocalTables::EnsureLevels();
    textNotifyCollect->SetActive(true);
    if (textCoin) GlobalStore::Instance->AddCoinListener(*textCoin);
    const Vec2 templateSize = templateItem->Node().Size();
    const float width = (scroller->Size().x - 20) / 3;
    // The cell keeps the template's proportions: a scroller 620 wide gives (620 - 20) / 3 = 200,
    // and a 100 by 120 template then becomes 200 by 240.
    const Vec2 cell{width, templateSize.y * width / templateSize.x};
    if (auto* grid = content->Get<GridLayout>()) grid->SetCellSize(cell);
    for (SceneNode* child : content->Children()) child->DestroyImmediate();
    const GlobalStore& store = *GlobalStore::Instance;
    const std::optional<ConfigLevel> current = ConfigLevel::GetConfig(store.Level);
    // Without a row for the current level, the maximum of -1 matches no level, so the current one
    // is not counted as full and the list ends at the level below it.
    const int highest = RewardRules::HighestCollectedLevel(store.Level, store.Exp, current ? current->exp : 0,
                                                           current ? ConfigLevel::MAX_LEVEL() : -1);
    std::vector<UILevelStampsItem*> items;
    // At level 1 highest is normally 0, so no item is created and the grid stays empty.
    for (int level = highest; level >= 1; --level) {
        UILevelStampsItem& item = Instantiate(*templateItem, &*content);
        item.level = level;
        item.Node().SetSize(cell);
        item.Node().SetActive(true);
        items.push_back(&item);
    }
    if (store.Level > HINT_UP_TO_LEVEL) textNotifyCollect->SetActive(false);
    // Level 1 first: the newest request is served first.
    for (auto item = items.rbegin(); item != items.rend(); ++item) (*item)->Load();
    Utils::BindAllButtonClickSound(Node());
}

void UILevelStamps::OnClickBack() {
    Road::ChangeScene("World");
}
