#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class LoadingMark;
class ScrollView;
class Text;
class UIPuzzleStoreListRowItem;
class UIPuzzleStoreTabButton;

/// The pack store: every pack, by store tab. The strip of tabs selects one; its grid shows two packs for sale and two
/// free in turn, and each tab keeps its scroll position. On the first visit an arrow bobs over the grid until the
/// player has scrolled near its end.
class UIPuzzleStore : public Component {
public:
    static void Describe(Schema<UIPuzzleStore>& schema);

    void refreshList(const std::string& tabName, int index);
    void selectCurrentTab();
    void OnClickBack();
    void OnClickCoinStore();

    Ref<ScrollView> tabScrollRect;
    Ref<SceneNode> tabContent;
    Ref<UIPuzzleStoreTabButton> templateTabButton;
    Ref<SceneNode> puzzleStoreListContent;
    Ref<UIPuzzleStoreListRowItem> templatePack;
    Ref<ScrollView> scroller;
    Ref<Text> textCoin;
    Ref<LoadingMark> loadingMark;
    Ref<SceneNode> arrow;
    Ref<SceneNode> emptyState;

    static constexpr float ARROW_BOB = 30;
    static constexpr float ARROW_HALF_SECONDS = 0.5f;
    static constexpr float ARROW_HIDES_BELOW = 0.05f;  ///< Of the scroll range, from its end.
    static constexpr float SELECT_DELAY = 0.01f;

private:
    void Start() override;
    void Update(float seconds) override;
    void OnDisable() override;
    void SaveScrollPosition() const;

    std::vector<Ref<UIPuzzleStoreTabButton>> tabButtons;
    bool initList = false;
    bool showArrow = false;
};
