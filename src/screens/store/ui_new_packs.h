#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class LoadingMark;
class ScrollView;
class Text;
class UINewPacksListRowItem;

/// The packs that are new, newest first, as tiles that open their pictures.
class UINewPacks : public Component {
public:
    static void Describe(Schema<UINewPacks>& schema);

    void OnClickBack();

    Ref<UINewPacksListRowItem> templateItem;
    Ref<SceneNode> listContent;
    Ref<ScrollView> scroller;
    Ref<LoadingMark> loadingMark;
    Ref<Text> textCoin;
    Ref<SceneNode> emptyState;

private:
    void Start() override;
};
