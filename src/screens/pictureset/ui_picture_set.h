#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/config_packs.h"
#include "content/pack_download_state.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class Button;
class Image;
class Slider;
class Text;
class UIPictureListRowItem;

/// The pack screen: the pack's pictures as a grid, each with its done mark or progress, and Play, or the coin price
/// that buys the pack; a playable pack can also be downloaded whole for offline play.
class UIPictureSet : public Component {
public:
    static void Describe(Schema<UIPictureSet>& schema);

    std::string GetPackId() const { return config ? config->packId : std::string(); }
    /// Shows how far the pack's download has come; none: it is complete.
    void OnPackDownloadProgress(const PackDownloadState* pds);

    /// A negative index opens the first unfinished picture.
    void OnClickPlay(int idx);
    void OnClickCoinBuy();
    void OnClickDownloadPack();
    void OnClickCoinStore();
    void OnClickBack();

    Ref<SceneNode> loadingConfig;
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
    Ref<SceneNode> requestSpinner;
    Ref<Text> textNotice;

    static constexpr float RETRY_SECONDS = 1;

private:
    void Start() override;
    Routine LoadTable();
    void OnLoadThumbnails();
    void OnLoadOfflinePackThumbnails();
    void AddCells(const std::vector<UIPictureListRowItem*>& cells);
    void OnRefreshButtonState();
    void OnRefreshDownloadState();
    bool Playable() const;
    Routine RequestEnterLevelSelect(int photoIdx);
    Routine BuyPack();
    /// Asks the game server about this pack with the spinner up and the buttons held; tells the player when no
    /// answer came.
    Routine PostWhileBusy(std::string path, std::optional<std::string>& reply);
    Routine DownloadPack();
    void Notice(std::string_view group, std::string_view key);

    ConfigPacksPtr config;
    bool busy = false;  // A request is under way: taps wait for it.
};
