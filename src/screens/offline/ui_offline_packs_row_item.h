#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/config_packs.h"
#include "core/save_records.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class Image;
class LoadingMark;
class Text;

/// A pack downloaded for offline play: its picture, name, progress and HD tag; a tap opens its pictures offline, and in
/// delete mode its own button forgets the download after a confirmation.
class UIOfflinePacksRowItem : public Component {
public:
    static void Describe(Schema<UIOfflinePacksRowItem>& schema);

    void SetPack(const std::string& packId, std::vector<DownloadedPhotoInfo> pictures);

    /// Fills the row and starts its picture.
    virtual void StartLoad();
    virtual void OnClick();
    virtual void SwitchDelete(bool enable);
    void OnClickDelete();

    Ref<Image> image;
    Ref<LoadingMark> loadingMark;
    Ref<Text> placeName;
    Ref<Text> playProgress;
    Ref<SceneNode> btnDelete;
    Ref<SceneNode> tagHD;
    ConfigPacksPtr packConfig;
    std::vector<DownloadedPhotoInfo> photos;
    /// Runs with the pack id once the row has forgotten its pack.
    std::function<void(const std::string&)> actionPackDeleted;
};

/// The entry above the packs: the unfinished pictures of downloaded packs, newest first, which it opens in the setup
/// screen. It cannot be deleted and stays usable in delete mode.
class UIOfflinePacksRowItemPlaying : public UIOfflinePacksRowItem {
public:
    static void Describe(Schema<UIOfflinePacksRowItemPlaying>& schema);

    void StartLoad() override;
    void OnClick() override;
    void SwitchDelete(bool enable) override;

    std::vector<PhotoPlayingOffline> infoList;
};
