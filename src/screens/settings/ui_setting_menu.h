#pragma once

#include <string>
#include <vector>

#include "core/language.h"
#include "engine/scene/component.h"

class Button;
class JsonValue;
class Text;
class Toggle;

/// The settings panel of the world map: sound and music, the language, the player's id and version, the binding to a
/// Google account, the links out of the game and the cleaning of the picture cache.
class UISettingMenu : public Component {
public:
    struct LanguageToggle {
        static void Describe(Schema<LanguageToggle>& schema);

        Language language = Language::English;
        Ref<Toggle> toggle;
    };

    /// Seconds that the notice of a cleaned cache stays.
    static constexpr float CLEAN_CACHE_TIPS_SECONDS = 2;

    static void Describe(Schema<UISettingMenu>& schema);

    /// Reads a bind or login reply: -1 for a refusal, 1 for an account now bound to this player, 0 when the reply
    /// names the account's player, whose data then replace the local ones. Throws `JsonError` when "ret" is no
    /// integer, and applies nothing then.
    static int ProcessLoginReply(const JsonValue& json);

    /// The whole binding; both may be null, and either may be gone by the time the answers come.
    static void GoogleLogin(Button* button, UISettingMenu* menu);

    /// "Feedback/Support - Version:1.2.3.45 - UserId: 7".
    static std::string ContactSubject(const std::string& versionName, int versionCode, const std::string& playerId);

    void OnClickClose();
    void OnToggleSound(bool on);
    void OnToggleMusic(bool on);
    void OnClickLoginGoogle(Button& button);
    void OnClickRateUs();
    void OnClickFollowUs();
    void OnClickContactUs();
    void OnClickUpdate();
    void OnClickCleanCache();
    void UpdateUIPlayerID();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void OnLanguageToggle(Toggle& toggle);

    Ref<Toggle> toggleSound;
    Ref<Toggle> toggleMusic;
    std::vector<LanguageToggle> languageToggleList;
    Ref<Text> textVersion;
    Ref<SceneNode> upgradeNotifyPoint;
    Ref<Button> btnGoogleLogin;
    Ref<SceneNode> btnGoogleLoginSplitter;
    Ref<Button> btnFacebookLogin;
    Ref<SceneNode> btnFacebookSplitter;
    Ref<SceneNode> cleanCacheTips;
    bool started = false;  // The toggles are set before their changes mean anything.
};
