#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class Image;
class LoadingMark;
class ScrollView;
class Text;

/// One stamp of the collection: the thumbnail of a completed level's stamp.
class UILevelStampsItem : public Component {
public:
    static void Describe(Schema<UILevelStampsItem>& schema);

    void Load();

    Ref<Image> image;
    Ref<LoadingMark> loadingMark;
    Ref<Text> label;
    int level = 0;
};

/// The stamp collection: the stamps of every completed level, the highest first, three to a row.
class UILevelStamps : public Component {
public:
    static void Describe(Schema<UILevelStamps>& schema);

    void OnClickBack();

    Ref<SceneNode> content;
    Ref<UILevelStampsItem> templateItem;
    Ref<SceneNode> textNotifyCollect;
    Ref<SceneNode> scroller;
    Ref<Text> textCoin;  ///< The header's balance, as on every other screen.

    static constexpr int HINT_UP_TO_LEVEL = 4;

private:
    void Start() override;
};
