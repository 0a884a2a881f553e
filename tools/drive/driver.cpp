/*
 * Runs the game offscreen and steers it from outside, by direct calls or by JSON commands through
 * `Handle`. Touches and platform events are only queued; `Step` passes them to the game with the
 * next frame, so nothing happens until a step is taken. The queries walk the active nodes of the
 * live stage and share `Reaches` as their test of whether a touch would land. Answers to commands
 * go out through `Reply`, which adds the current scene and the faults, and an exception becomes a
 * reply with "ok" false.
 */
#include "driver.h"

#include <chrono>

#include "engine/faults.h"
#include "engine/input/input.h"
#include "engine/scene/component_class.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/text/text.h"
#include "engine/widgets/control.h"
#include "platform/files.h"
#include "platform/phone/stand_ins.h"

namespace {

GameOptions ToGameOptions(const Driver::Options& options) {
    GameOptions game;
    game.platform.dataDir = options.dataDir;
    game.platform.settingsFile = options.settingsFile;
    game.platform.packageDir = options.packageDir;
    game.platform.screen = options.screen;
    game.platform.seed = options.seed;
    game.platform.clockStart = options.clockStart;
    // Unattended and offscreen are fixed here and cannot be chosen through the driver's options.
    game.platform.unattended = true;
    game.window = options.window;
    game.mode = Window::Mode::Offscreen;
    return game;
}

float Number(const JsonValue& command, std::string_view key) {
    const JsonValue* value = command.Find(key);
    // The exception ends up in `Handle`, so a missing number costs the sender one failed command
    // and not the session.
    if (!value) throw JsonError("\"" + std::string(key) + "\" is missing");
    return static_cast<float>(value->AsNumber());
}

// Builds the entry that `Tree` lists for one node. Parents and reference fields are given as node
// ids, so the receiver can rebuild the links from the flat list.
JsonValue Describe(SceneNode& node) {
    const Rect rect = node.WorldBounds();
    JsonValue entry = JsonValue::Object({{"id", node.Id()}});
    entry.Set("parent", node.Parent() ? JsonValue(node.Parent()->Id()) : JsonValue());
    entry.Set("name", node.Name());
    entry.Set("rect", JsonValue::Array({rect.x, rect.y, rect.width, rect.height}));
    entry.Set("hit", Driver::Reaches(node));
    JsonValue handlers = JsonValue::Array();
    JsonValue components = JsonValue::Object();
    for (const auto& component : node.Components()) {
        // Stands before the test for a class, so the text is reported even if the component has no
        // class to describe its fields.
        if (auto* text = dynamic_cast<Text*>(component.get()); text && text->Enabled())
            entry.Set("text", text->GetText());
        const ComponentClass* type = component->Class();
        if (!type) continue;
        JsonValue fields = JsonValue::Object();
        // `locate` gets an untyped pointer, so the address must be that of the `Component` part.
        // Where a class has several bases, the address of another base could differ.
        void* owner = static_cast<void*>(static_cast<Component*>(component.get()));
        for (const FieldInfo& field : type->fields) {
            void* place = field.locate(owner);
            if (field.type->event) {
                // Handler names of all the node's components go into one list on the node, not
                // under the component they belong to.
                for (const std::string& name : field.type->event(place)->HandlerNames()) handlers.Add(name);
            }
            if (!field.type->targets) continue;
            JsonValue ids = JsonValue::Array();
            for (SceneNode* target : field.type->targets(place))
                ids.Add(target ? JsonValue(target->Id()) : JsonValue());
            // A list field keeps its whole array and a plain one its single entry: a list pointing
            // at node 7 and at nothing gives [7, null], a plain field pointing at node 7 gives 7.
            fields.Set(field.name, field.type->isList ? ids : ids[0]);
        }
        for (const StateInfo& state : type->states) {
            // A state is read as either an `int` or a `bool`; a third kind in the variant would
            // make `std::get<bool>` throw.
            const auto value = state.read(*component);
            fields.Set(state.name, std::holds_alternative<int>(value) ? JsonValue(std::get<int>(value))
                                                                      : JsonValue(std::get<bool>(value)));
        }
        components.Set(type->name, std::move(fields));
    }
    if (handlers.Count() > 0) entry.Set("handlers", std::move(handlers));
    entry.Set("components", std::move(components));
    return entry;
}

/// Every active node below and with `node`, parents before their children.
template <class Visit>
void ForEachActive(SceneNode& node, const Visit& visit) {
    // An inactive node ends the descent, so its whole branch stays out.
    if (!node.ActiveInHierarchy()) return;
    visit(node);
    for (SceneNode* child : node.Children()) ForEachActive(*child, visit);
}

/// Every active node on the stage, in drawing order.
template <class Visit>
void ForEachActive(const Stage& stage, const Visit& visit) {
    for (SceneNode* top : stage.TopLevelInDrawOrder()) ForEachActive(*top, visit);
}

PlatformEvent::Type TouchType(const std::string& phase) {
    if (phase == "down") return PlatformEvent::Type::TouchDown;
    if (phase == "move") return PlatformEvent::Type::TouchMove;
    if (phase == "up") return PlatformEvent::Type::TouchUp;
    if (phase == "cancel") return PlatformEvent::Type::TouchCancel;
    throw JsonError("\"phase\" is down, move, up or cancel, not \"" + phase + "\"");
}

}  // namespace

Driver::Driver(const Options& given) : options(given), game(std::make_unique<Game>(ToGameOptions(given))) {}

Driver::~Driver() = default;

JsonValue Driver::Handle(const JsonValue& command) {
    // Spans the lookup of the verb as well as the work, so a malformed command is answered like a
    // failed one.
    try {
        const std::string& verb = command["do"].AsString();
        if (verb == "step") {
            const JsonValue* frames = command.Find("frames");
            const JsonValue* wait = command.Find("wait");
            const JsonValue* draw = command.Find("draw");
            // {"do": "step"} alone runs one frame, waits for the platform first and does not draw.
            // "wait" has to be switched off and "draw" switched on.
            const auto times = Step(frames ? frames->AsInt() : 1, !wait || wait->AsBool(), draw && draw->AsBool());
            JsonValue reply = JsonValue::Object({{"ok", true}});
            reply.Set("frame_ms", JsonValue::ArrayOf(times));
            reply.Set("draw_calls", game->DrawCalls());
            return Reply(std::move(reply));
        }
        if (verb == "touch") {
            const JsonValue* finger = command.Find("finger");
            // The reply says only that the touch is queued; its effect shows after the next
            // "step".
            Touch(finger ? finger->AsInt() : 0, TouchType(command["phase"].AsString()),
                  {Number(command, "x"), Number(command, "y")});
        } else if (verb == "back") {
            QueueEvent(PlatformEvent::Type::Back);
        } else if (verb == "pause") {
            // Acts at once, unlike a Pause sent through `QueueEvent`, which waits for the next
            // frame.
            game->SetPaused(true);
        } else if (verb == "resume") {
            game->SetPaused(false);
        } else if (verb == "tree") {
            return Reply(JsonValue::Object({{"ok", true}, {"nodes", Tree()}}));
        } else if (verb == "screenshot") {
            Screenshot(command["path"].AsString());
        } else if (verb == "device") {
            SetDevice(command);
        } else if (verb == "quit") {
            // Leaves by way of a pause, as an app sent away would. The flag set after it makes
            // every later `Step` return without running a frame.
            game->SetPaused(true);
            quit = true;
        } else {
            throw JsonError("no command \"" + verb + "\" is known");
        }
        return Reply(JsonValue::Object({{"ok", true}}));
    } catch (const std::exception& error) {
        return Reply(JsonValue::Object({{"ok", false}, {"error", error.what()}}));
    }
}

// Returns one duration in milliseconds per frame that ran, which is fewer than `frames` after a
// quit and none for a count of 0; in both cases the queue stays as it is.
std::vector<double> Driver::Step(int frames, bool wait, bool draw) {
    std::vector<double> times;
    for (int i = 0; i < frames && !quit; ++i) {
        // Before the clock starts, so time spent waiting for the platform does not count as the
        // frame's.
        if (wait) game->GetPlatform().WaitUntilIdle();
        const auto start = std::chrono::steady_clock::now();
        // `exchange` empties the queue while handing it over: the first frame gets all the events
        // and the following ones none. A touch down and up queued without a step between them
        // therefore arrive in the same frame.
        if (game->Frame(frameSeconds, std::exchange(queued, {}),
                        draw ? Game::Drawing::IfChanged : Game::Drawing::Skip)) {
            // Still inside the measured time, so a frame that drew also bears the cost of
            // finishing its drawing.
            game->FinishDrawing();
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return times;
}

void Driver::Touch(int finger, PlatformEvent::Type type, Vec2 position) {
    PlatformEvent event;
    event.type = type;
    event.finger = finger;
    event.x = position.x;
    event.y = position.y;
    queued.push_back(event);
}

// Takes at least two frames, so that press and release are seen apart. Events queued earlier go
// out together with the press.
void Driver::Tap(Vec2 position) {
    Touch(0, PlatformEvent::Type::TouchDown, position);
    Step();
    Touch(0, PlatformEvent::Type::TouchUp, position);
    Step();
}

void Driver::QueueEvent(PlatformEvent::Type type) {
    PlatformEvent event;
    event.type = type;
    queued.push_back(event);
}

JsonValue Driver::Tree() {
    JsonValue nodes = JsonValue::Array();
    ForEachActive(game->GetEngine().GetStage(), [&nodes](SceneNode& node) { nodes.Add(Describe(node)); });
    return nodes;
}

// The centres hold for the moment of the call; after a step a node may have moved or been covered.
std::vector<Driver::Reachable> Driver::ReachableNodes() {
    std::vector<Reachable> reachable;
    ForEachActive(game->GetEngine().GetStage(), [&reachable](SceneNode& node) {
        if (Driver::Reaches(node)) reachable.push_back({node.Name(), node.WorldBounds().Center()});
    });
    return reachable;
}

void Driver::Screenshot(const std::filesystem::path& path) {
    // A relative path is settled against the working directory of this process before
    // `Files::Write` gets it.
    Files::Write(std::filesystem::absolute(path), EncodePng(game->Capture(options.window)));
}

// Asks whether a touch at the node's centre would get to it: the node must be a hit target, no
// control on it may refuse input, and the foremost hit must lie inside it. Only the centre is
// tried, so a node covered just there counts as out of reach even if its edges are free.
bool Driver::Reaches(SceneNode& node) {
    if (!node.IsHitTarget()) return false;
    for (const auto& component : node.Components()) {
        if (auto* control = dynamic_cast<Control*>(component.get()); control && !control->TakesInput()) return false;
    }
    const auto hits = Input::Raycast(node.WorldBounds().Center());
    return !hits.empty() && hits.front()->IsInside(node);
}

std::optional<Vec2> Driver::CentreOf(std::string_view name) {
    SceneNode* node = Scenes::FindActive(name);
    // Nothing comes back both for a name that no active node has and for a node that a touch
    // cannot reach; the caller cannot tell the two apart.
    if (!node || !Driver::Reaches(*node)) return std::nullopt;
    return node->WorldBounds().Center();
}

JsonValue Driver::Reply(JsonValue reply) {
    reply.Set("scene", Scenes::CurrentName());
    // Successful and failed commands both pass through here, so faults are reported even with a
    // command that threw.
    reply.Set("faults", JsonValue::ArrayOf(Faults::Take()));
    return reply;
}

// Changes only what the command names: {"photo": null, "ad": "skip"} clears the photo, sets the
// outcome of ads and leaves the rest alone. The keys are applied in the order below, so an unknown
// "ad" throws after the photo has been set and before sign-in, network or safe area are touched.
void Driver::SetDevice(const JsonValue& command) {
    if (const JsonValue* photo = command.Find("photo")) {
        StandIns::SetPhoto(photo->IsNull() ? std::nullopt : std::optional(photo->AsString()));
    }
    if (const JsonValue* ad = command.Find("ad")) {
        const std::string& outcome = ad->AsString();
        if (outcome == "complete") {
            StandIns::SetAdOutcome(StandIns::AdOutcome::Complete);
        } else if (outcome == "skip") {
            StandIns::SetAdOutcome(StandIns::AdOutcome::Skip);
        } else if (outcome == "fail") {
            StandIns::SetAdOutcome(StandIns::AdOutcome::Fail);
        } else {
            throw JsonError("\"ad\" is complete, skip or fail, not \"" + outcome + "\"");
        }
    }
    if (const JsonValue* signIn = command.Find("signIn")) {
        StandIns::SetSignInToken(signIn->IsNull() ? std::nullopt : std::optional(signIn->AsString()));
    }
    if (const JsonValue* online = command.Find("online")) StandIns::SetOnline(online->AsBool());
    if (const JsonValue* area = command.Find("safeArea")) {
        StandIns::SetSafeArea(static_cast<float>((*area)[0].AsNumber()), static_cast<float>((*area)[1].AsNumber()),
                              static_cast<float>((*area)[2].AsNumber()), static_cast<float>((*area)[3].AsNumber()));
    }
}
