/*
 * Stands in for the phone's plug-in classes. `OpenClass` checks a class name against a fixed
 * table, and `Call` finds the function there by class, method and number of arguments. The
 * functions check their arguments' types and throw `PluginError` on a mismatch. Signing in needs
 * `Initialize` first, which stores the listener that `SignIn` later answers on the phone thread.
 */
#include "platform/phone/plugins.h"

#include <algorithm>

#include "platform/detail/environment.h"
#include "platform/detail/threads.h"
#include "platform/http.h"

namespace {

constexpr std::string_view SIGN_IN_CLASS = "googlesignin.GoogleSignIn";
constexpr std::string_view SIGN_IN_LISTENER = "googlesignin.IGoogleSignInListener";

enum SignInCode { SIGNED_IN = 0, NO_NETWORK = 1, CANCELLED = 2 };

// Shared by all sign-in objects, which hold no state of their own; initializing again replaces the
// listener.
struct SignInState : SoleService<SignInState> {
    std::optional<PluginListener> listener;
};

template <class Type>
const Type& Argument(const PluginArguments& arguments, std::size_t index) {
    // The index is not checked here: `Call` has already matched the number of arguments with the
    // table. The message counts from 1.
    if (const Type* argument = std::get_if<Type>(&arguments[index])) return *argument;
    throw PluginError(fmt::format("Argument {} of a plug-in call has the wrong type", index + 1));
}

/// The desktop's review needs no preparing.
PluginValue InitializeReview(const PluginArguments&) {
    return {};
}

PluginValue LaunchReview(const PluginArguments&) {
    return Device::OpenUrl(Settings::Current().StorePageURL);
}

/// The desktop's file managers find a saved picture by themselves.
PluginValue ScanFile(const PluginArguments& arguments) {
    // Called only for its check: an argument that is no text throws.
    Argument<std::string>(arguments, 0);
    return {};
}

PluginValue GetNavigationBarHeight(const PluginArguments&) {
    return Device::NavigationBarHeight();
}

PluginValue SendEmail(const PluginArguments& arguments) {
    constexpr std::string_view ESCAPED_AT = "%40";
    std::string address = Http::Escape(Argument<std::string>(arguments, 1));
    if (const auto at = address.rfind(ESCAPED_AT); at != address.npos) address.replace(at, ESCAPED_AT.size(), "@");
    Device::OpenUrl(fmt::format("mailto:{}?subject={}", address, Http::Escape(Argument<std::string>(arguments, 0))));
    return {};
}

PluginValue GetSignInInstance(const PluginArguments&) {
    return PluginObject::OpenClass(SIGN_IN_CLASS);
}

PluginValue InitializeSignIn(const PluginArguments& arguments) {
    const auto& listener = Argument<PluginListener>(arguments, 0);
    // Compares only the end, so that any package prefix is accepted.
    if (!listener.interfaceName.ends_with(SIGN_IN_LISTENER)) {
        throw PluginError(fmt::format("The sign-in needs a {}", SIGN_IN_LISTENER));
    }
    SignInState::Get().listener = listener;
    return {};
}

PluginArguments SignInAnswer() {
    const Environment& environment = Environment::Get();
    // Being offline comes first, so a missing token counts as cancelled only when online.
    if (!environment.online) return {int{NO_NETWORK}, std::monostate()};
    if (!environment.signInToken) return {int{CANCELLED}, std::monostate()};
    return {int{SIGNED_IN}, *environment.signInToken};
}

PluginValue SignIn(const PluginArguments&) {
    const std::optional<PluginListener>& listener = SignInState::Get().listener;
    if (!listener) throw PluginError("The sign-in has not been initialised");
    // The answer is worked out now, on the calling thread, and the bind copies it and the
    // callback. Replacing the listener afterwards does not affect this call.
    Threads::Get().RunOnPhoneThread(std::bind(listener->invoke, "OnSignIn", SignInAnswer()));
    return {};
}

struct Method {
    std::string_view className;
    std::string_view name;
    std::size_t argumentCount;
    PluginValue (*run)(const PluginArguments&);
};

// Names are compared letter by letter, so their spelling here is what callers must use. A function
// may read fewer arguments than its count demands: `Initialize` takes three and uses the first.
constexpr Method METHODS[] = {
    {"review.Review", "Initiailze", 0, InitializeReview},
    {"review.Review", "Launch", 0, LaunchReview},
    {"utils.Utils", "GetNavigationBarHeight", 0, GetNavigationBarHeight},
    {"media.MediaScanner", "ScanFile", 1, ScanFile},
    {"email.EmailLauncher", "SendEmail", 2, SendEmail},
    {SIGN_IN_CLASS, "getInstance", 0, GetSignInInstance},
    {SIGN_IN_CLASS, "Initialize", 3, InitializeSignIn},
    {SIGN_IN_CLASS, "SignIn", 0, SignIn},
};

}  // namespace

std::unique_ptr<Service> StartPlugins() {
    return std::make_unique<SignInState>();
}

PluginObject PluginObject::OpenClass(std::string_view name) {
    // Made before the check because the error message needs its description.
    PluginObject opened(name);
    if (std::ranges::count(METHODS, name, &Method::className) == 0) {
        throw PluginError("There is no plug-in class " + opened.Description());
    }
    return opened;
}

PluginValue PluginObject::Call(std::string_view method, const PluginArguments& arguments) const {
    for (const Method& known : METHODS) {
        // A known method with the wrong number of arguments is treated like an unknown one.
        if (known.className == className && known.name == method && known.argumentCount == arguments.size()) {
            return known.run(arguments);
        }
    }
    throw PluginError(fmt::format("{} has no method {} of {} arguments", Description(), method, arguments.size()));
}

PluginValue PluginObject::Call(std::string_view method) const {
    return Call(method, {});
}

std::string PluginObject::Description() const {
    // The full name serves messages only; the lookup uses the short `className`, so the setting
    // `PluginPackage` does not affect it.
    return fmt::format("com.vantrel.{}.{}", Settings::Current().PluginPackage, className);
}
