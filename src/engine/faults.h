#pragma once

#include <stdexcept>
#include <string>
#include <vector>

/// A scene, sprite, font or shader of the game's own is missing or broken. The game cannot go on and ends.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Exceptions that escaped a callback: each is logged and remembered, and the frame goes on.
namespace Faults {

void Report(const std::exception& error);

/// The faults since the last call.
std::vector<std::string> Take();

template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& error) {
        Report(error);
    }
}

}  // namespace Faults
