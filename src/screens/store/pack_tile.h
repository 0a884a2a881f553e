#pragma once

#include "content/config_packs.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"

class LoadingMark;
class Text;

/// A pack as a tile of the store or of the new-packs list: its picture and name, and its price, "Free" or the
/// pictures done; a tap opens its pictures. The two lists differ only in what they log and what they push.
class PackTile : public Component {
public:
    static void Describe(Schema<PackTile>& schema);

    /// `loading` covers the list's screen while a tapped pack's picture table comes.
    void SetItem(ConfigPacksPtr config, Ref<LoadingMark> loading);
    /// Fills the tile and starts its picture.
    void StartLoad();
    void OnClick();

    Ref<Text> packName;
    Ref<Image> image;
    Ref<LoadingMark> loadingMark;
    Ref<Image> boxImage;
    Ref<Text> textCost;
    Ref<Text> textFree;
    Ref<Text> textProgress;
    Ref<SceneNode> costBG;
    Ref<SceneNode> newTagRed;
    Ref<SceneNode> tagHot;
    Ref<Text> textHot;
    Ref<SceneNode> tagHD;
    Color colorPay = WHITE;
    Color colorInProgress = WHITE;
    Color colorFree = WHITE;

protected:
    virtual const char* ClickEvent() const = 0;
    virtual const char* Key() const = 0;

private:
    ConfigPacksPtr packConfig;
    Ref<LoadingMark> storeLoadingMark;
};

class UIPuzzleStoreListRowItem : public PackTile {
public:
    static void Describe(Schema<UIPuzzleStoreListRowItem>& schema) { schema.Inherit<PackTile>(); }

private:
    const char* ClickEvent() const override { return "click_store_item"; }
    const char* Key() const override;
};

class UINewPacksListRowItem : public PackTile {
public:
    static void Describe(Schema<UINewPacksListRowItem>& schema) { schema.Inherit<PackTile>(); }

private:
    const char* ClickEvent() const override { return "click_new_packs_item"; }
    const char* Key() const override;
};
