#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Button;
class LoadingMark;

/// The title screen and the start-up chain: Play and Google sign-in read the configuration document, log in, apply
/// the reply (and sign in and bind the account), load the local tables and open the world map; Offline loads the
/// pack table and opens the offline packs. Each step ends in the next through a callback.
class UIEnterWorld : public Component {
public:
    static void Describe(Schema<UIEnterWorld>& schema);

    void OnClickPlay();
    void OnPlayGoogleLogin();
    void OnClickPlayOffline();

    /// Whether the buttons are hidden and the chain runs.
    bool IsLoading() const;

private:
    using Continuation = std::function<void()>;

    void Start() override;

    void initStatus();
    void startLoading();
    void downloadVersionInfo(const Continuation& actionDone);
    void onVersionFailed(const std::exception& failure);
    void requestLogin(const Continuation& actionDone);
    int onLoginReply(const std::optional<std::string>& result, const Continuation& actionDone);
    void onPlayWithGoogleSignIn();
    int onBindReply(const std::optional<std::string>& result);
    void onGoogleSignInFailed();
    void requestPacksConfig(bool offline);
    void requestLevelConfig();
    void requestShapeProbabilities();

    Ref<LoadingMark> loadingConfig;
    Ref<SceneNode> earthAni;
    Ref<Button> btnPlay;
    Ref<Button> btnGoogleLogin;
    Ref<Button> btnAppleLogin;
    Ref<Button> btnOffline;
};
