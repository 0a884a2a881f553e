/*
 * Links the menus' sign-in call to the platform plug-in. Becoming the instance fetches the plug-in
 * object and hooks SignIn into the menu services; Initialize gives the plug-in its listener, and
 * SignIn keeps the callback and starts the plug-in. The answer reaches the listener, crosses to
 * the main thread through the main queue and ends in OnSignIn, which runs the kept callback.
 */
#include "services/google_sign_in.h"

#include "platform/log.h"
#include "platform/main_queue.h"
#include "platform/settings.h"
#include "screens/menu_services.h"
#include "services/log_event_service.h"
#include "ui/debug_layer.h"

namespace {

constexpr const char* PLUGIN_CLASS = "googlesignin.GoogleSignIn";
constexpr const char* LISTENER_INTERFACE = "googlesignin.IGoogleSignInListener";
constexpr int SUCCESS = 0;

/// The plug-in calls it on a thread of its own; it only hands the result to the main thread.
PluginListener MakeListener() {
    return {LISTENER_INTERFACE, [](std::string_view method, const PluginArguments& arguments) {
                if (method != "OnSignIn" || arguments.size() != 2) return;
                const int* code = std::get_if<int>(&arguments[0]);
                const std::string* token = std::get_if<std::string>(&arguments[1]);
                // A code that is not an int becomes -1, which OnSignIn treats as a failure; a
                // token that is not a string becomes none.
                const int retCode = code ? *code : -1;
                std::optional<std::string> idToken = token ? std::optional(*token) : std::nullopt;
                // Captures its own copies, because `arguments` is only a reference into the
                // plug-in's call. The instance is looked up when the task runs, since the service
                // may be gone by then.
                MainQueue::Post([retCode, idToken = std::move(idToken)] {
                    if (DebugLayer::Instance) DebugLayer::Instance->LogFormat("google sign-in: {}", retCode);
                    if (GoogleSignIn::Instance) GoogleSignIn::Instance->OnSignIn(retCode, idToken);
                });
            }};
}

}  // namespace

void GoogleSignIn::OnBecomeInstance() {
    try {
        const PluginObject pluginClass = PluginObject::OpenClass(PLUGIN_CLASS);
        const PluginValue instance = pluginClass.Call("getInstance");
        if (const auto* object = std::get_if<PluginObject>(&instance)) _pluginInstance = *object;
    } catch (const PluginError& error) {
        Log::Warning("sign-in plug-in: {}", error.what());
    }
    *MenuServices::signIn = Bind(this, [this](CallbackLogin answer) { SignIn(std::move(answer)); });
}

void GoogleSignIn::Initialize() {
    if (initialized) return;
    InitializePlugin();
    // Set last, so that an exception from the plug-in call leaves it false and a later call tries
    // again.
    initialized = true;
}

void GoogleSignIn::InitializePlugin() {
    if (!_pluginInstance) return;
    // The client id goes to the plug-in alone, never into a log.
    _pluginInstance->Call("Initialize", {MakeListener(), Settings::Current().SERVER_CLIENT_ID, true});
}

void GoogleSignIn::SignIn(CallbackLogin callback) {
    callbackLogin = std::move(callback);
    if (!_pluginInstance) {
        // Takes the same path as a real failure, so the caller still gets its answer, here before
        // SignIn returns.
        OnSignIn(-1, std::nullopt);
        return;
    }
    _pluginInstance->Call("SignIn");
}

void GoogleSignIn::OnSignIn(int retCode, std::optional<std::string> idToken) {
    if (!callbackLogin) return;
    Log::Info("google sign-in: {}", retCode);
    if (retCode != SUCCESS) {
        LogEventService::LogEvent("google_signin_error",
                                  LogEventService::Parameters{{"code", std::to_string(retCode)}});
        // The code decides: a token that came with a failure is not passed on.
        idToken.reset();
    }
    callbackLogin(idToken);
}
