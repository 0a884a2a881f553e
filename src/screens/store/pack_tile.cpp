/*
 * Shows one pack as a tile and opens it on a tap. A list first calls SetItem, which stores the
 * pack and sets the tags, and then StartLoad, which fills in the name and the price or progress
 * and asks for the thumbnail. The two are apart, so a list can build its tiles in one order and
 * request their pictures in another. The subclasses supply the analytics event and the navigation
 * key that OnClick uses.
 */
#include "screens/store/pack_tile.h"

#include "content/config_pack_hot.h"
#include "content/loading_mark.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/text/text.h"
#include "screens/grid_cells.h"
#include "screens/road/open_pack.h"
#include "screens/store/pack_lists.h"
#include "services/analytics_service.h"

void PackTile::Describe(Schema<PackTile>& schema) {
    schema.Field("packName", &PackTile::packName);
    schema.Field("image", &PackTile::image);
    schema.Field("loadingMark", &PackTile::loadingMark);
    schema.Field("boxImage", &PackTile::boxImage);
    schema.Field("textCost", &PackTile::textCost);
    schema.Field("textFree", &PackTile::textFree);
    schema.Field("textProgress", &PackTile::textProgress);
    schema.Field("costBG", &PackTile::costBG);
    schema.Field("newTagRed", &PackTile::newTagRed);
    schema.Field("tagHot", &PackTile::tagHot);
    schema.Field("textHot", &PackTile::textHot);
    schema.Field("tagHD", &PackTile::tagHD);
    schema.Field("colorPay", &PackTile::colorPay);
    schema.Field("colorInProgress", &PackTile::colorInProgress);
    schema.Field("colorFree", &PackTile::colorFree);
    schema.Handler("OnClick", &PackTile::OnClick);
}

// config must not be null, as it is read at once. A pack without an entry in ConfigPackHot has its
// hot tag hidden, whatever the template or an earlier call left there.
void PackTile::SetItem(ConfigPacksPtr config, Ref<LoadingMark> loading) {
    packConfig = std::move(config);
    storeLoadingMark = loading;
    newTagRed->SetActive(packConfig->newPack == 1);
    if (const auto hot = ConfigPackHot::GetConfig(packConfig->packId)) {
        tagHot->SetActive(true);
        textHot->SetText(std::to_string(hot->hot));
    } else {
        tagHot->SetActive(false);
    }
    tagHD->SetActive(packConfig->hd == 1);
}

void PackTile::StartLoad() {
    if (!packConfig) return;
    Node().SetActive(true);
    I18N::SetText(*packName, GridCells::CutPackName(packConfig->GetName()));
    // Progress is read from the save on each call, so the tile shows the state at its latest
    // StartLoad and does not follow later changes by itself.
    const PackLists::TileState state =
        PackLists::TileFor(*packConfig, SavedGameData::Instance->GetPackProgress(packConfig->packId));
    const Color colour = state.look == PackLists::TileLook::Pay    ? colorPay
                         : state.look == PackLists::TileLook::Free ? colorFree
                                                                   : colorInProgress;
    boxImage->SetColor(colour);
    // The state has one look at a time, so just one of price, free label and progress stays
    // visible.
    costBG->SetActive(state.look == PackLists::TileLook::Pay);
    textFree->Node().SetActive(state.look == PackLists::TileLook::Free);
    textProgress->Node().SetActive(state.look == PackLists::TileLook::InProgress);
    if (state.look == PackLists::TileLook::Pay) textCost->SetText(state.text);
    if (state.look == PackLists::TileLook::Free) textFree->SetText(I18N::GetText("main", "Free"));
    if (state.look == PackLists::TileLook::InProgress) textProgress->SetText(state.text);
    loadingMark->LoadImage(image, packConfig->thumbnail, packConfig->thumbnailSize);
}

void PackTile::OnClick() {
    if (!packConfig) return;
    AnalyticsService::LogEvent(ClickEvent(), "name", packConfig->name);
    // storeLoadingMark belongs to the list's screen, while the tile's own loadingMark serves its
    // thumbnail.
    Road::OpenPictureSet(packConfig, Key(), *storeLoadingMark);
}

const char* UIPuzzleStoreListRowItem::Key() const {
    return NavigationKey::PUZZLE_STORE;
}

const char* UINewPacksListRowItem::Key() const {
    return NavigationKey::NEW_PACKS;
}
