#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class ScrollView;
class Text;
class UIHistoryListRowItem;
class UIHistoryListRowItemPlaying;

/// The player's history: the picture being played on top, then the packs under way, most recently used first, and
/// the finished packs. A delete mode drops a pack from the history after a confirmation.
class UIHistory : public Component {
public:
    static void Describe(Schema<UIHistory>& schema);

    void OnClickBack();
    void OnClickDelete();
    void OnClickCancel();
    void OnClickCoinStore();

    Ref<UIHistoryListRowItem> templateItem;
    Ref<UIHistoryListRowItemPlaying> itemPlayingEntry;
    Ref<SceneNode> historyListContent;
    Ref<ScrollView> scroller;
    Ref<SceneNode> btnDelete;
    Ref<SceneNode> btnCancel;
    Ref<Text> textCoin;
    Ref<SceneNode> emptyState;

private:
    void Start() override;
    void LateUpdate() override;
    void SwitchDelete(bool enable);
};
