// What a finger meets in every state of the gallery, at a phone's size: each control that does something lies on the
// screen and a touch at its centre reaches it, unless a dialog lies over it or it is scrolled out of its list.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component_class.h"
#include "engine/scene/event.h"
#include "engine/scene/stage.h"
#include "engine/widgets/control.h"
#include "engine/widgets/scroll_view.h"
#include "gallery_states.h"
#include "screens/world/world_map_ops.h"
#include "support/temp_dir.h"

namespace {

/// Controls that a finger is not meant to reach in a state: the node, or a node above them.
struct Known {
    const char* state;
    const char* path;
};
const Known KNOWN[] = {
    // The developer's log lies over the title while its switch is on, and the switch puts it away.
    {"debug-overlay", "title"},
};

bool IsKnown(const std::string& state, const std::string& path) {
    return std::ranges::any_of(KNOWN, [&](const Known& known) {
        const std::string under = std::string(known.path) + "/";
        return state == known.state && (path == known.path || path.starts_with(under));
    });
}

/// Every active node in drawing order, parents before their children.
void Collect(SceneNode& node, std::vector<SceneNode*>& nodes) {
    if (!node.ActiveInHierarchy()) return;
    nodes.push_back(&node);
    for (SceneNode* child : node.Children()) Collect(*child, nodes);
}

std::string PathOf(const SceneNode& node) {
    return node.Parent() ? PathOf(*node.Parent()) + "/" + node.Name() : node.Name();
}

/// A control that takes input and that the scene or the code gave something to do.
bool IsLiveControl(SceneNode& node) {
    bool control = false;
    bool handled = false;
    for (const auto& component : node.Components()) {
        if (auto* each = dynamic_cast<Control*>(component.get())) {
            if (!each->TakesInput()) return false;
            control = true;
        }
        const ComponentClass* type = component->Class();
        if (!type) continue;
        void* owner = static_cast<void*>(static_cast<Component*>(component.get()));
        for (const FieldInfo& field : type->fields) {
            if (field.type->event && field.type->event(field.locate(owner))->HasListeners()) handled = true;
        }
    }
    return control && handled;
}

/// What the node scrolls in, when it lies in a list or on the map: the part of the screen where it shows, and the
/// content that the finger moves; else absent.
struct Scroller {
    Rect viewport;
    Rect content;
    bool pans = false;  ///< The map, which the finger moves every way, from under whatever lies over it.
};
std::optional<Scroller> ScrollerOf(const SceneNode& node) {
    for (const SceneNode* above = node.Parent(); above; above = above->Parent()) {
        if (const auto* list = above->Get<ScrollView>(); list && node.IsInside(list->Content())) {
            return Scroller{list->Viewport().WorldBounds(), list->Content().WorldBounds()};
        }
        if (const auto* map = above->Get<WorldMapOps>()) {
            return Scroller{map->screenRect->WorldBounds(), above->WorldBounds(), true};
        }
    }
    return std::nullopt;
}

/// Lies over the whole screen and takes the touches there: a dialog's backdrop, or a screen's own background.
bool CoversScreen(const SceneNode& node, const Rect& screen) {
    const Rect bounds = node.WorldBounds().Grown(1);
    return node.IsHitTarget() && bounds.Contains(screen.Min()) && bounds.Contains(screen.Max());
}

/// What keeps a finger from each live control of the state, one line each.
std::vector<std::string> Unreached(Driver& driver, const std::string& state, PixelSize size) {
    const Rect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    std::vector<SceneNode*> nodes;
    for (SceneNode* top : driver.GetGame().GetEngine().GetStage().TopLevelInDrawOrder()) Collect(*top, nodes);
    // What lies under the topmost full-screen layer is covered by it.
    std::size_t first = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (CoversScreen(*nodes[i], screen)) first = i;
    }
    std::vector<std::string> found;
    for (std::size_t i = first; i < nodes.size(); ++i) {
        SceneNode& node = *nodes[i];
        if (!IsLiveControl(node) || CoversScreen(node, screen)) continue;
        const Rect rect = node.WorldBounds();
        const Vec2 centre = rect.Center();
        const std::optional<Scroller> scroller = ScrollerOf(node);
        const auto report = [&](const std::string& why) {
            std::ostringstream line;
            line << state << ": " << PathOf(node) << " at [" << rect.x << ", " << rect.y << ", " << rect.width << ", "
                 << rect.height << "] " << why;
            if (!IsKnown(state, PathOf(node))) found.push_back(line.str());
        };
        if (scroller) {
            // Scrolled out: the finger can bring it in.
            if (!scroller->viewport.Contains(centre) && scroller->content.Contains(centre)) continue;
            if (!scroller->viewport.Intersection(screen).Contains(centre)) {
                report("lies outside its list and the screen");
                continue;
            }
        } else if (!screen.Grown(1).Contains(rect.Min()) || !screen.Grown(1).Contains(rect.Max())) {
            report("does not lie inside the screen");
            continue;
        }
        if (Driver::Reaches(node)) continue;
        const auto hits = Input::Raycast(centre);
        // Under another control, such as a button over a list, or under anything over the map: the finger moves it
        // out from under that.
        if (scroller && !hits.empty() && (IsLiveControl(*hits.front()) || scroller->pans)) continue;
        report("is not reached at its centre: " + (hits.empty() ? std::string("nothing") : PathOf(*hits.front())) +
               " takes the touch");
    }
    return found;
}

TEST(GalleryReach, EveryControlOfEveryStateLiesOnTheScreenAndAFingerReachesIt) {
    TempDir work;
    const Gallery::Size& phone = Gallery::Sizes().front();
    LocalServer server(work.Path() / "server");
    Gallery::Session session(work.Path() / "data", phone, server);
    std::string unreached;
    for (const Data* entry : Gallery::Entries().Items()) {
        session.Reach(*entry);
        for (const std::string& line : Unreached(session.GetDriver(), entry->At("name").Text(), phone.screen)) {
            unreached += line + "\n";
        }
    }
    EXPECT_TRUE(unreached.empty()) << unreached;
}

}  // namespace
