#include "services/google_sign_in.h"

#include "platform/log.h"
#include "platform/main_queue.h"
#include "platform/settings.h"
#include "services/log_event_service.h"
#include "ui/debug_layer.h"

void GoogleSignIn::OnBecomeInstance() {
    try {
        _pluginInstance =
            std::get<PluginObject>(PluginObject::OpenClass("googlesignin.GoogleSignIn").Call("getInstance"));
    } catch (const std::exception& error) {
        Log::Error("The sign-in plug-in is missing: {}", error.what());
    }
}

void GoogleSignIn::Initialize() {
    if (initialized) return;
    InitializePlugin();
    initialized = true;
}

void GoogleSignIn::InitializePlugin() {
    if (!_pluginInstance) return;
    // The plug-in answers on a thread of its own; the answer is handed to the main thread before anything is touched.
    PluginListener listener{
        "googlesignin.IGoogleSignInListener", [result = Bind(this, &GoogleSignIn::OnSignIn)](
                                                  std::string_view method, const PluginArguments& arguments) mutable {
            if (method != "OnSignIn" || arguments.size() != 2) return;
            const int code = std::holds_alternative<int>(arguments[0]) ? std::get<int>(arguments[0]) : -1;
            std::optional<std::string> token;
            if (std::holds_alternative<std::string>(arguments[1])) {
                token = std::get<std::string>(arguments[1]);
            }
            MainQueue::Post([result, code, token = std::move(token)]() mutable {
                if (DebugLayer::Instance) DebugLayer::Instance->LogFormat("sign-in: {}", code);
                result(code, std::move(token));
            });
        }};
    try {
        _pluginInstance->Call("Initialize", {std::move(listener), Settings::Current().SERVER_CLIENT_ID, true});
    } catch (const std::exception& error) {
        Log::Error("The sign-in plug-in refused to start: {}", error.what());
    }
}

void GoogleSignIn::SignIn(CallbackLogin callback) {
    Initialize();
    callbackLogin = std::move(callback);
    if (!_pluginInstance) {
        OnSignIn(-1, std::nullopt);
        return;
    }
    try {
        _pluginInstance->Call("SignIn");
    } catch (const std::exception& error) {
        Log::Error("The sign-in plug-in refused to sign in: {}", error.what());
        OnSignIn(-1, std::nullopt);
    }
}

void GoogleSignIn::OnSignIn(int retCode, std::optional<std::string> idToken) {
    if (!callbackLogin) return;
    Log::Info("sign-in answered {}", retCode);
    if (retCode != 0) {
        LogEventService::LogEvent("google_signin_error",
                                  LogEventService::Parameters{{"code", std::to_string(retCode)}});
        idToken.reset();
    }
    callbackLogin(idToken);
}
