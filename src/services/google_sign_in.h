#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/singleton.h"
#include "platform/phone/plugins.h"

/// The bridge to the sign-in plug-in. Neither the client id nor a token is ever logged.
class GoogleSignIn : public Singleton<GoogleSignIn> {
public:
    /// Gets the ID token, or nothing when the sign-in failed.
    using CallbackLogin = std::function<void(const std::optional<std::string>& idToken)>;

    /// Does nothing after the first time.
    void Initialize();

    /// `callback` replaces that of an earlier sign-in, and runs on the main thread.
    void SignIn(CallbackLogin callback);

    void OnSignIn(int retCode, std::optional<std::string> idToken);

private:
    void OnBecomeInstance() override;
    void InitializePlugin();

    std::optional<PluginObject> _pluginInstance;
    CallbackLogin callbackLogin;
    bool initialized = false;
};
