#pragma once

#include <functional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Image;
class Text;

/// The share award: the player shares a picture of the game with a social network's app, and the game server grants
/// coins a few times a day.
class UIShareAward : public Component {
public:
    static void Describe(Schema<UIShareAward>& schema);

    /// The share result and the app aimed at; called once.
    using ShareDoneHandler = std::function<void(bool shared, const std::string& target)>;

    /// Shares the encoded picture with the social network's app; false, with nothing sent, when that app is missing.
    static bool ShareFacebook(std::string pictureBytes, ShareDoneHandler handler);

    void OnClickShareToFacebook();
    /// Shows the panel from transparent, after the login award has gone.
    void FadeIn();

private:
    void Start() override;

    void UpdateShareLimitText();
    void RequestShareAward();
    void OnShareAwardReply(const std::string& text);

    Ref<Text> textCoin;
    Ref<Text> textDesc;
    Ref<Text> textDescLimit;
    Ref<Image> imageGiftBox;
    SpritePtr spriteClose;
    SpritePtr spriteOpen;
    Ref<SceneNode> coinFlyInitPos;
};
