#pragma once

#include <string>

#include "content/config_packs.h"
#include "core/save_records.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class Image;
class LoadingMark;
class Text;

/// A pack of the history: its first picture, name, pictures done and HD tag; a tap opens its pictures, and in delete
/// mode its own button drops it from the history after a confirmation.
class UIHistoryListRowItem : public Component {
public:
    static void Describe(Schema<UIHistoryListRowItem>& schema);

    void SetPackProgress(const PackProgress& progress);

    /// Fills the row and starts its picture, after the pack's picture table when that is not loaded yet.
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
    std::optional<PackProgress> packProgress;
    ConfigPacksPtr packConfig;

private:
    void onLoadThumbnails();
};

/// The entry above the packs: the newest unfinished picture, which opens the setup screen on every unfinished one. It
/// cannot be deleted and stays usable in delete mode.
class UIHistoryListRowItemPlaying : public UIHistoryListRowItem {
public:
    static void Describe(Schema<UIHistoryListRowItemPlaying>& schema);

    void StartLoad() override;
    void OnClick() override;
    void SwitchDelete(bool enable) override;

    PhotoInfo info;
};
