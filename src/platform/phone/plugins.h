#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// No such class or method, or arguments that it does not take.
class PluginError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PluginObject;
struct PluginListener;

/// What crosses the bridge; the first alternative is null.
using PluginValue = std::variant<std::monostate, bool, int, std::string, PluginObject, PluginListener>;
using PluginArguments = std::vector<PluginValue>;

/// The game's implementation of a plug-in's interface. The plug-in calls it on a thread of its own.
struct PluginListener {
    std::string interfaceName;
    std::function<void(std::string_view method, const PluginArguments& arguments)> invoke;
};

/// A class of the app's own plug-ins, or an object of one, whose methods are called by name on the main thread:
///
///     review.Review              Initiailze(), Launch() -> bool
///     utils.Utils                GetNavigationBarHeight() -> int
///     media.MediaScanner         ScanFile(path)
///     email.EmailLauncher        SendEmail(subject, address)
///     googlesignin.GoogleSignIn  getInstance() -> an object with Initialize(listener, clientId, bool) and SignIn();
///                                its googlesignin.IGoogleSignInListener gets OnSignIn(code, token or null)
class PluginObject {
public:
    /// The class of that name below the plug-ins' root package. Throws `PluginError`.
    static PluginObject OpenClass(std::string_view name);

    /// Throws `PluginError`.
    PluginValue Call(std::string_view method, const PluginArguments& arguments) const;
    PluginValue Call(std::string_view method) const;

    /// The class's full name.
    std::string Description() const;

private:
    explicit PluginObject(std::string_view className) : className(className) {}

    std::string className;
};
