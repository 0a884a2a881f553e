#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class ScrollView;
class Text;
class UIOfflinePacksRowItem;
class UIOfflinePacksRowItemPlaying;

/// The home of offline play: the packs downloaded on this device and, above them, their unfinished pictures. Nothing
/// here asks a server.
class UIOfflinePacks : public Component {
public:
    static void Describe(Schema<UIOfflinePacks>& schema);

    void OnClickBack();
    void OnClickDelete();
    void OnClickCancel();
    /// Runs after a row forgot its pack: the entry on top keeps only what is still downloaded.
    void onOfflinePackDeleted(const std::string& packId);

    Ref<UIOfflinePacksRowItem> templateItem;
    Ref<UIOfflinePacksRowItemPlaying> itemPlayingEntry;
    Ref<SceneNode> listContent;
    Ref<ScrollView> scroller;
    Ref<SceneNode> btnDelete;
    Ref<SceneNode> btnCancel;
    Ref<Text> textCoin;
    Ref<SceneNode> emptyState;

private:
    void Start() override;
    void refreshPlayingPhotos();
    void refreshEmptyState();
};
