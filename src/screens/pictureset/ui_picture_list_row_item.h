#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class Image;
class LoadingMark;
class Text;
class UIPictureSet;

/// A picture of the pack screen's grid: its thumbnail with a done mark or the saved board's progress; a tap opens it.
class UIPictureListRowItem : public Component {
public:
    static void Describe(Schema<UIPictureListRowItem>& schema);

    void SetPicture(int i, std::string thumbnailUri, std::int64_t thumbnailSize, bool photoDone,
                    const std::string& packId, const std::string& photoId);
    void StartLoad();
    void OnClick();

    Ref<UIPictureSet> pictureSet;
    Ref<Image> image;
    Ref<LoadingMark> loadingMark;
    Ref<SceneNode> markDone;
    Ref<SceneNode> progress;
    Ref<Text> progressText;

private:
    std::string uri;
    std::int64_t size = 0;
    int idx = -1;
};
