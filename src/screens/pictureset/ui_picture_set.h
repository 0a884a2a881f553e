#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/config_packs.h"
#include "content/pack_downloader.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class Button;
class Image;
class LoadingMark;
class Slider;
class Text;
class UIPictureListRowItem;

/// The pack screen: the pack's pictures as a grid, each with its done mark or progress, and Play, or the coin price
/// that buys the pack; a playable pack can also be downloaded whole for offline play.
class UIPictureSet : public Component, public PackDownloadScreen {
public:
    static void Describe(Schema<UIPictureSet>& schema);

    std::string GetPackId() const override { return config ? config->packId : std::string(); }
    /// Shows how far the pack's download has come; none: it is complete.
    void OnPackDownloadProgress(const PackDownloadState* pds) override;

    /// A negative index opens the first unfinished picture.
    void OnClickPlay(int idx);
    void OnClickCoinBuy();
    void OnClickDownloadPack();
    void OnClickCoinStore();
    void OnClickBack();

    Ref<LoadingMark> loadingConfig;
    Ref<Text> pictureSetName;
    Ref<Button> btnCoinBuy;
    Ref<Text> textCoinPrice;
    Ref<Button> btnPlay;
    Ref<UIPictureListRowItem> templateItem;
    Ref<SceneNode> pictureListContent;
    Ref<SceneNode> scroller;
    Ref<Text> textCoin;
    Ref<SceneNode> guideClick;
    Ref<SceneNode> tagHot;
    Ref<Text> textHot;
    Ref<SceneNode> iconCoin;
    Ref<Button> btnDownload;
    Ref<Image> downloadIcon;
    Ref<Slider> sliderDownloadProgress;
    Ref<Text> textProgress;

private:
    void Start() override;
    void LoadTable();
    void OnLoadThumbnails();
    void OnLoadOfflinePackThumbnails();
    void AddCells(const std::vector<UIPictureListRowItem*>& cells);
    void OnRefreshButtonState();
    void OnRefreshDownloadState();
    bool Playable() const;
    void RequestEnterLevelSelect(int photoIdx);
    static void ShowMessage(std::string_view group, std::string_view key);

    ConfigPacksPtr config;
};
