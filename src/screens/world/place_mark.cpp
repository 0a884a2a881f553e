/*
 * Paints one pin of the world map and handles its click. SetImage takes the pack, its look and the
 * click callback, fills the ring, ribbon and labels, and starts loading the thumbnail; OnClick
 * then logs the click and runs that callback. Labels with translated text also get a MultiLanguage
 * follower that sets them again when the language changes.
 */
#include "screens/world/place_mark.h"

#include "content/loading_mark.h"
#include "core/i18n.h"
#include "engine/text/text.h"
#include "screens/world/world_map_ops.h"
#include "services/analytics_service.h"
#include "ui/multi_language.h"

void PlaceMark::Describe(Schema<PlaceMark>& schema) {
    schema.Field("mark", &PlaceMark::mark);
    schema.Field("thumbnail", &PlaceMark::thumbnail);
    schema.Field("loadingMark", &PlaceMark::loadingMark);
    schema.Field("textPlaceName", &PlaceMark::textPlaceName);
    schema.Field("ribbon", &PlaceMark::ribbon);
    schema.Field("costBG", &PlaceMark::costBG);
    schema.Field("textCost", &PlaceMark::textCost);
    schema.Field("progressBG", &PlaceMark::progressBG);
    schema.Field("textProgress", &PlaceMark::textProgress);
    schema.Field("newTag", &PlaceMark::newTag);
    schema.Field("worldMapOps", &PlaceMark::worldMapOps);
    schema.Field("colorFree", &PlaceMark::colorFree);
    schema.Field("colorProcessing", &PlaceMark::colorProcessing);
    schema.Field("colorPaid", &PlaceMark::colorPaid);
    schema.Handler("OnClick", &PlaceMark::OnClick);
}

void PlaceMark::SetImage(GlobalStore::PICTURE_SET_AUTH look, int progress, ConfigPacksPtr config, Callback callback) {
    configPlace = std::move(config);
    clickCallback = std::move(callback);
    // The name and "Free" follow a language chosen in the map's settings.
    I18N::SetText(*textPlaceName, configPlace->GetName());
    // The closure holds its own references to the label and the pack, not `this`, so it does not
    // depend on the PlaceMark; it tests the label in case that is gone.
    FollowLanguage(*textPlaceName, [label = Ref<Text>(*textPlaceName), pack = configPlace] {
        if (label) I18N::SetText(*label, pack->GetName());
    });
    newTag->SetActive(configPlace->newPack == 1);
    const Color colour = look == GlobalStore::PSA_PAY       ? colorPaid
                         : look == GlobalStore::PSA_PLAYING ? colorProcessing
                                                            : colorFree;
    mark->SetColor(colour);
    ribbon->SetColor(colour);
    costBG->SetActive(look == GlobalStore::PSA_PAY);
    // The price and the progress field exclude each other; a free pack borrows the progress field
    // for its word.
    progressBG->SetActive(look != GlobalStore::PSA_PAY);
    if (look == GlobalStore::PSA_PAY) {
        textCost->SetText(std::to_string(configPlace->coin));
    } else if (look == GlobalStore::PSA_PLAYING) {
        // A negative progress is shown as 0, so a pack of 20 pictures reads 0/20.
        textProgress->SetText(std::to_string(std::max(progress, 0)) + "/" + std::to_string(configPlace->photoCount));
    } else {
        I18N::SetText(*textProgress, "main", "Free");
        FollowLanguage(*textProgress, [label = Ref<Text>(*textProgress)] {
            if (label) I18N::SetText(*label, "main", "Free");
        });
    }
    loadingMark->LoadImage(thumbnail, configPlace->placeMark, configPlace->placeMarkSize);
}

void PlaceMark::FollowLanguage(Text& label, std::function<void()> refresh) {
    MultiLanguage* follower = label.Node().Get<MultiLanguage>();
    // An existing follower is reused, so another call for the same label replaces the refresh
    // instead of adding a second one.
    if (!follower) follower = &label.Node().Add<MultiLanguage>();
    follower->onLanguageChanged = std::move(refresh);
}

void PlaceMark::OnClick() {
    // A press that dragged the map must not open the pack it ends on, and a pin without a pack has
    // no name to log.
    if (!configPlace || (worldMapOps && worldMapOps->Dragged())) return;
    AnalyticsService::LogEvent("click_place_mark", "name", configPlace->name);
    if (clickCallback) clickCallback();
}
