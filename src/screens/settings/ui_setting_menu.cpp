/*
 * Runs the settings menu: sound, music, language, Google sign-in, links and the image cache. Start
 * fills the controls from the saved data and only then sets started, which the toggle handlers
 * test before they change anything. Google sign-in goes from the button to a token, then to a bind
 * request whose reply ProcessLoginReply sorts into three results. Its callbacks hold Refs, because
 * the menu may be gone when they run.
 */
#include "screens/settings/ui_setting_menu.h"

#include <fmt/format.h>

#include "actions/composites.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "content/download_manager.h"
#include "core/audio_manager.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "platform/device.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "services/email.h"
#include "services/google_sign_in.h"
#include "services/log_event_service.h"
#include "services/requesting_layer.h"
#include "ui/back_swipe_ops.h"
#include "ui/review.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

// Does nothing when a screen runs without the UI manager.
void ShowTips(std::string_view key) {
    if (UIManager::Instance) UIManager::Instance->ShowMsgNotify(I18N::GetText("tips", key));
}

// Accepts an empty Ref, so that optional parts of a layout need no test at the call.
void SetActive(const Ref<SceneNode>& node, bool active) {
    if (node) node->SetActive(active);
}

// The same for a component, whose node is the thing to switch.
template <class T>
void SetActive(const Ref<T>& component, bool active) {
    if (component) component->Node().SetActive(active);
}

}  // namespace

void UISettingMenu::LanguageToggle::Describe(Schema<LanguageToggle>& schema) {
    schema.Field("language", &LanguageToggle::language);
    schema.Field("toggle", &LanguageToggle::toggle);
}

void UISettingMenu::Describe(Schema<UISettingMenu>& schema) {
    schema.Field("toggleSound", &UISettingMenu::toggleSound);
    schema.Field("toggleMusic", &UISettingMenu::toggleMusic);
    schema.Field("languageToggleList", &UISettingMenu::languageToggleList);
    schema.Field("textVersion", &UISettingMenu::textVersion);
    schema.Field("upgradeNotifyPoint", &UISettingMenu::upgradeNotifyPoint);
    schema.Field("btnGoogleLogin", &UISettingMenu::btnGoogleLogin);
    schema.Field("btnGoogleLoginSplitter", &UISettingMenu::btnGoogleLoginSplitter);
    schema.Optional("btnFacebookLogin", &UISettingMenu::btnFacebookLogin);
    schema.Optional("btnFacebookSplitter", &UISettingMenu::btnFacebookSplitter);
    schema.Field("cleanCacheTips", &UISettingMenu::cleanCacheTips);
    schema.Handler("OnClickClose", &UISettingMenu::OnClickClose);
    schema.Handler("OnToggleSound", &UISettingMenu::OnToggleSound);
    schema.Handler("OnToggleMusic", &UISettingMenu::OnToggleMusic);
    schema.Handler("OnClickLoginGoogle", &UISettingMenu::OnClickLoginGoogle);
    schema.Handler("OnClickRateUs", &UISettingMenu::OnClickRateUs);
    schema.Handler("OnClickFollowUs", &UISettingMenu::OnClickFollowUs);
    schema.Handler("OnClickContactUs", &UISettingMenu::OnClickContactUs);
    schema.Handler("OnClickUpdate", &UISettingMenu::OnClickUpdate);
    schema.Handler("OnClickCleanCache", &UISettingMenu::OnClickCleanCache);
    schema.Handler("OnLanguageToggle", &UISettingMenu::OnLanguageToggle);
}

// Reduces the server's code to its sign: -3 gives -1 for a failure, 2 gives 1 for a bind, and 0
// stays 0 for a login. Player data is taken over only for 0, and only when the reply carries it.
int UISettingMenu::ProcessLoginReply(const JsonValue& json) {
    const int ret = json["ret"].AsInt();
    if (ret < 0) return -1;
    if (ret > 0) return 1;
    if (json.Has("data")) SavedGameData::Instance->OnRecvPlayerData(json);
    return 0;
}

// Version name "1.4", code 27 and player "abc" give "Feedback/Support - Version:1.4.27 - UserId:
// abc".
std::string UISettingMenu::ContactSubject(const std::string& versionName, int versionCode,
                                          const std::string& playerId) {
    return fmt::format("Feedback/Support - Version:{}.{} - UserId: {}", versionName, versionCode, playerId);
}

// The sign-in button and its splitter go together and show only while no Google account is bound.
// A missing store counts as not bound.
void UISettingMenu::Awake() {
    const bool bound = GlobalStore::Instance && !GlobalStore::Instance->Google.empty();
    SetActive(btnGoogleLogin, !bound);
    SetActive(btnGoogleLoginSplitter, !bound);
}

void UISettingMenu::OnEnable() {
    // There is no Facebook sign-in: its button, when a layout has one, never shows.
    SetActive(btnFacebookLogin, false);
    SetActive(btnFacebookSplitter, false);
    // Tests the account again, since it may have been bound after Awake. This step only hides the
    // button and never brings it back.
    if (GlobalStore::Instance && !GlobalStore::Instance->Google.empty()) {
        SetActive(btnGoogleLogin, false);
        SetActive(btnGoogleLoginSplitter, false);
    }
}

void UISettingMenu::Start() {
    BackSwipeOps::Ensure(Node(), this, [this] { OnClickClose(); });
    Utils::BindAllButtonClickSound(Node());
    Utils::CheckAllFontOutlineSize(Node());
    // started is still false here, so a handler set off by SetIsOn returns early instead of
    // treating the stored value as the player's choice.
    toggleSound->SetIsOn(SavedGameData::SoundOn());
    toggleMusic->SetIsOn(SavedGameData::MusicOn());
    UpdateUIPlayerID();
    upgradeNotifyPoint->SetActive(GlobalStore::Instance && Utils::HasNewVersion(GlobalStore::Instance->AppVersion));
    for (const LanguageToggle& entry : languageToggleList) {
        entry.toggle->SetIsOn(entry.language == SavedGameData::Instance->language);
    }
    // Must stay last: from here on a toggle change counts as the player's own.
    started = true;
}

void UISettingMenu::OnClickClose() {
    Node().SetActive(false);
}

void UISettingMenu::OnToggleSound(bool on) {
    if (!started) return;
    AudioManager::ChooseSound(on);
}

void UISettingMenu::OnToggleMusic(bool on) {
    if (!started) return;
    AudioManager::ChooseMusic(on);
}

// Acts only on the toggle that was switched on, so one that goes off as another is chosen changes
// nothing. The entry is found by comparing toggle addresses, and choosing the current language
// again does not set it a second time.
void UISettingMenu::OnLanguageToggle(Toggle& toggle) {
    if (!started || !toggle.IsOn()) return;
    for (const LanguageToggle& entry : languageToggleList) {
        if (entry.toggle.Get() == &toggle && entry.language != SavedGameData::Instance->language) {
            SavedGameData::Instance->SetLanguage(entry.language);
        }
    }
}

// Used by Start and again after each bind reply, as a login may bring in other player data.
void UISettingMenu::UpdateUIPlayerID() {
    textVersion->SetText(fmt::format("ID: {} v{}", SavedGameData::Instance->playerId, Device::VersionName()));
}

void UISettingMenu::OnClickLoginGoogle(Button& button) {
    GoogleLogin(&button, this);
}

// Either pointer may be null: the button is only disabled and enabled again, and the menu is only
// refreshed. Sign-in and binding do not depend on them.
void UISettingMenu::GoogleLogin(Button* button, UISettingMenu* menu) {
    LogEventService::LogEvent("menu_click_login_google_v2");
    // Covers the screen until the sign-in answers. The callback hides it and enables the button
    // before it looks at the token, so a failed sign-in does not leave the menu blocked.
    RequestingLayer::Instance->Show();
    Ref<Button> buttonRef(button);
    Ref<UISettingMenu> menuRef(menu);
    if (button) button->SetInteractable(false);
    GoogleSignIn::Instance->SignIn([buttonRef, menuRef](const std::optional<std::string>& token) {
        RequestingLayer::Instance->Hide();
        if (buttonRef) buttonRef->SetInteractable(true);
        // Without a token there is nothing to bind, so the player is told and no request is sent.
        if (!token) {
            LogEventService::LogEvent("menu_google_login_failed_v2");
            if (UIManager::Instance) {
                UIManager::Instance->ShowMsgNotify(I18N::GetText("tips", "Google login failed.") + ".");
            }
            return;
        }
        LogEventService::LogEvent("menu_google_auth_pass_v2");
        RequestingLayer::Instance->Request("v2/user/google_bind",
                                           {{"player_id", SavedGameData::Instance->playerId}, {"id_token", *token}},
                                           [menuRef](const std::optional<std::string>& reply) {
                                               // The reply is processed before the menu is tested,
                                               // so the account data is taken over even when the
                                               // menu has gone.
                                               const int r = ProcessLoginReply(JsonValue::Parse(*reply));
                                               if (r == -1) {
                                                   LogEventService::LogEvent("menu_google_login_error_v2");
                                                   ShowTips("Google login failed.");
                                               } else if (r == 1) {
                                                   LogEventService::LogEvent("menu_google_bind_succ_v2");
                                                   ShowTips("Google bind successful.");
                                               } else {
                                                   LogEventService::LogEvent("menu_google_login_succ_v2");
                                                   ShowTips("Google login successful.");
                                               }
                                               if (menuRef) {
                                                   // A bind and a login both leave the account
                                                   // connected, so the sign-in button goes for either;
                                                   // after a failure it stays for another try.
                                                   if (r != -1) {
                                                       SetActive(menuRef->btnGoogleLogin, false);
                                                       SetActive(menuRef->btnGoogleLoginSplitter, false);
                                                   }
                                                   menuRef->UpdateUIPlayerID();
                                               }
                                               // Outside the test of the menu, so it runs after
                                               // each of the three results, whether or not the menu
                                               // still exists.
                                               SavedGameData::Instance->CheckProgressSync(true);
                                               return 0;
                                           });
    });
}

void UISettingMenu::OnClickRateUs() {
    // Without a review service this is simply false, and the outcome is only logged.
    const bool launched = Review::Instance && Review::Instance->LaunchReview();
    Log::Info("in-app review launched: {}", launched);
}

void UISettingMenu::OnClickFollowUs() {
    Device::OpenUrl(Settings::Current().SocialPageURL);
}

void UISettingMenu::OnClickContactUs() {
    const std::string subject =
        ContactSubject(Device::VersionName(), Device::VersionCode(), SavedGameData::Instance->playerId);
    // The subject carries the version and the player's ID, so that a support mail can be matched
    // to an account. Without a mail service the click does nothing.
    if (Email::Instance) Email::Instance->MailTo(subject, Settings::Current().SupportMailAddress);
}

void UISettingMenu::OnClickUpdate() {
    Device::OpenUrl(Settings::Current().StorePageURL);
}

void UISettingMenu::OnClickCleanCache() {
    // The tip appears only when CleanImageCache returns true.
    if (!DownloadManager::Instance->CleanImageCache()) return;
    using namespace Actions;
    cleanCacheTips->SetActive(true);
    // Replacing the earlier action starts the wait afresh on a second press; otherwise the first
    // press's timer would hide the tip too soon.
    SceneNodeExt::ReplaceAction(cleanCacheTips, 0,
                                Sequence::Create(DelayTime::Create(CLEAN_CACHE_TIPS_SECONDS), Active::Create(false)));
}
