// The states that the gallery shows, and the way to each: the list in "scenes/gallery.yaml" names a scene for each,
// and may open a template or a dialog over it, go there by taps on named nodes, bring a block game to its end, offer to
// continue a board, play without a network, and speak another language. The gallery takes a picture of each; the reach
// check looks at what a finger meets there.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "driver.h"
#include "engine/scene/data.h"
#include "local_server.h"

namespace Gallery {

struct Size {
    const char* name;
    PixelSize screen;
    PixelSize window;
    int notchPixels = 0;       ///< Of the top edge that the camera's cut-out takes.
    int gestureBarPixels = 0;  ///< Of the bottom edge that the system's gesture bar takes.
};

/// A phone's, a tall phone's with and without a notch, and a tablet's; the phone comes first.
const std::vector<Size>& Sizes();

/// The list of states, in the order in which they are reached: a later one may build on what an earlier one did.
const Data& Entries();

/// The game at one size against the local back end, in a data folder of its own, with a player signed in.
class Session {
public:
    Session(const std::filesystem::path& dataDir, const Size& size, const LocalServer& server);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Goes to the entry's state, leaving what the last entry opened, and lets it settle.
    void Reach(const Data& entry);

    Driver& GetDriver() { return *driver; }

private:
    std::unique_ptr<Driver> driver;
};

}  // namespace Gallery
