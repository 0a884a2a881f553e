#pragma once

#include <functional>

#include "content/config_packs.h"
#include "core/global_store.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"

class LoadingMark;
class Text;
class WorldMapOps;

/// A place on the world map: a round photo pin of the pack with its name on a ribbon, and below it the price, the
/// pictures done, or "Free".
class PlaceMark : public Component {
public:
    static void Describe(Schema<PlaceMark>& schema);

    using Callback = std::function<void()>;

    void SetImage(GlobalStore::PICTURE_SET_AUTH look, int progress, ConfigPacksPtr config, Callback callback);
    void OnClick();

    const ConfigPacksPtr& Place() const { return configPlace; }

    Ref<Image> mark;  ///< The pin's ring, coloured by the look.
    Ref<Image> thumbnail;
    Ref<LoadingMark> loadingMark;
    Ref<Text> textPlaceName;
    Ref<Image> ribbon;
    Ref<SceneNode> costBG;
    Ref<Text> textCost;
    Ref<SceneNode> progressBG;
    Ref<Text> textProgress;
    Ref<SceneNode> newTag;
    Ref<WorldMapOps> worldMapOps;
    Color colorFree = WHITE;
    Color colorProcessing = WHITE;
    Color colorPaid = WHITE;

private:
    static void FollowLanguage(Text& label, std::function<void()> refresh);

    ConfigPacksPtr configPlace;
    Callback clickCallback;
};
