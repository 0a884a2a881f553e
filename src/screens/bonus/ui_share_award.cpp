/*
 * Shares a picture through the social network's app and then asks the game server for the award. A
 * click reads the packaged picture, turns it into PNG and hands it to the share sheet; the sheet's
 * callback sends the request, and the reply opens the gift box and lets the coins fly. The server
 * decides the coins and the balance, and this panel only shows them. The day's limit and the
 * amounts in the texts come from the global store.
 */
#include "screens/bonus/ui_share_award.h"

#include <fmt/format.h>

#include "actions/scene_node_ext.h"
#include "actions/value_actions.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/phone/share_sheet.h"
#include "screens/server_answers.h"
#include "services/analytics_service.h"
#include "services/requesting_layer.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

// The social network's app and the activity that posts a picture.
const ShareSheet::Target SHARE_TARGET{"com.facebook.katana",
                                      "com.facebook.composer.shareintent.ImplicitShareIntentHandlerDefaultAlias"};
// What goes with the picture: the game's title, beside the link to its store page.
constexpr const char* SHARE_TITLE = "Pelgrove";

}  // namespace

void UIShareAward::Describe(Schema<UIShareAward>& schema) {
    schema.Field("textCoin", &UIShareAward::textCoin);
    schema.Field("textDesc", &UIShareAward::textDesc);
    schema.Field("textDescLimit", &UIShareAward::textDescLimit);
    schema.Field("imageGiftBox", &UIShareAward::imageGiftBox);
    schema.Field("spriteClose", &UIShareAward::spriteClose);
    schema.Field("spriteOpen", &UIShareAward::spriteOpen);
    schema.Field("coinFlyInitPos", &UIShareAward::coinFlyInitPos);
    schema.Handler("OnClickShareToFacebook", &UIShareAward::OnClickShareToFacebook);
}

// The global store must exist by now: unlike the click and reply callbacks, this method and the
// limit text use it unchecked.
void UIShareAward::Start() {
    Utils::BindAllButtonClickSound(Node());
    Utils::CheckAllFontOutlineSize(Node());
    GlobalStore::Instance->AddCoinListener(*textCoin);
    GlobalStore::Instance->CoinAwardFlyTarget = textCoin->Node().Parent();
    UpdateShareLimitText();
}

void UIShareAward::UpdateShareLimitText() {
    const GlobalStore& store = *GlobalStore::Instance;
    textDesc->Node().SetActive(true);
    // With a limit of 3, a count of 2 still shows the offer, while 3 replaces it with the notice
    // and hides the second line.
    if (store.ShareCount >= store.ShareAwardDayLimit) {
        textDescLimit->Node().SetActive(false);
        I18N::SetText(*textDesc, "reward", "Today's share bonus has reached its limit");
        return;
    }
    textDescLimit->Node().SetActive(true);
    // The English sentence is the key of the translation, and its 50 is not the amount shown; that
    // is `ShareAward`, put in where the translated text has a placeholder. As the text is known
    // only at run time, fmt cannot check it at compile time.
    I18N::SetText(*textDesc,
                  fmt::format(fmt::runtime(I18N::GetText("reward", "50 coins for share")), store.ShareAward));
    I18N::SetText(*textDescLimit,
                  fmt::format(fmt::runtime(I18N::GetText("reward", "3 times per day")), store.ShareAwardDayLimit));
}

void UIShareAward::FadeIn() {
    SceneNode& panel = Node();
    CanvasGroup* group = panel.Get<CanvasGroup>();
    panel.SetActive(true);
    // A panel without a canvas group simply appears at once.
    if (!group) return;
    // Set right after activation, so that the fade starts from nothing whatever value an earlier
    // one left.
    group->alpha = 0;
    Actions::SceneNodeExt::RunAction(&panel, Actions::FadeTo::Create(0.3f, 1));
}

// True means that the picture was handed to the share sheet, not that it was shared; the handler
// learns that later. When the app is missing the handler is not called at all.
bool UIShareAward::ShareFacebook(std::string pictureBytes, ShareDoneHandler handler) {
    if (!ShareSheet::TargetExists(SHARE_TARGET)) return false;
    ShareSheet::Content content;
    content.text = SHARE_TITLE;
    content.link = GlobalStore::Instance ? GlobalStore::Instance->GooglePlayURL : std::string();
    content.fileName = "Image.png";
    // The encoded picture can be large, so it is moved along rather than copied.
    content.fileBytes = std::move(pictureBytes);
    ShareSheet::Share(SHARE_TARGET, content,
                      [handler = std::move(handler)](ShareSheet::Result result, const std::string& target) {
                          if (handler) handler(result == ShareSheet::Result::Shared, target);
                      });
    return true;
}

void UIShareAward::OnClickShareToFacebook() {
    AnalyticsService::LogEvent("share");
    std::optional<std::string> bytes = Files::ReadIfExists(Files::PackageDir() / "images" / "share-image.jpg");
    // Without the picture the click ends here, and no award is asked for.
    if (!bytes) {
        Log::Error("share: the share picture cannot be read");
        return;
    }
    Ref<UIShareAward> self(this);
    try {
        // The picture goes out as the PNG file that the share names.
        ShareFacebook(EncodePng(DecodeImage(*bytes)), [self](bool shared, const std::string& target) {
            Log::Info("share to {}: {}", target, shared ? "shared" : "not shared");
            // The award is asked for whatever the result: the share sheet does not always tell.
            if (self) self->RequestShareAward();
        });
    } catch (const std::exception& error) {
        AnalyticsService::LogException(error);
        Log::Error("share failed: {}", error.what());
    }
}

void UIShareAward::RequestShareAward() {
    Ref<UIShareAward> self(this);
    // A failed transfer is logged and told by the client, which then gives no reply.
    RequestingLayer::Instance->RequestShardAward(SavedGameData::Instance->playerId,
                                                 [self](const std::optional<std::string>& text) {
                                                     // Both are needed: a panel to show the result on and
                                                     // a reply to read.
                                                     if (self && text) self->OnShareAwardReply(*text);
                                                     return 0;
                                                 });
}

void UIShareAward::OnShareAwardReply(const std::string& text) {
    const std::optional<ServerAnswers::ShareAward> award = ServerAnswers::TakeShareAward(text);
    // A reply that yields no award leaves the box, the texts and the balance as they are.
    if (!award) return;
    imageGiftBox->SetSprite(spriteOpen);
    // The open and closed pictures may differ in size, so the image is fitted anew after each
    // change.
    imageGiftBox->SetNativeSize();
    // Refreshed after the reply has been taken, so that the limit notice can appear at once.
    UpdateShareLimitText();
    Ref<UIShareAward> self(this);
    Utils::showCoinFly(coinFlyInitPos->Position(), award->coins, [self, coin = award->balance] {
        // This sets the server's balance instead of adding the coins: a reply of 50 coins and a
        // balance of 170 sets 170. It happens even if the panel has closed during the flight.
        if (GlobalStore::Instance) GlobalStore::Instance->SetCoin(coin);
        if (!self) return;
        self->imageGiftBox->SetSprite(self->spriteClose);
        self->imageGiftBox->SetNativeSize();
    });
}
