/*
 * Plays keyframe states on a scene node and the nodes below it. `ReadField` keeps a controller as
 * plain `Data`; `Prepare` turns it into a `Playback`, with nodes, handlers and the targets of
 * transitions looked up. `OnEnable` then enters state 0, and `Update` moves the time on, applies
 * the tracks, calls the handlers of the cues it passed and follows at most one transition.
 * Handlers can call back into the animator, so `Update` and `Enter` hold on to the playback and
 * check after each cue whether it is still in use.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/graphic.h"
#include "engine/scene/data.h"
#include "engine/scene/schema.h"
#include "engine/widgets/canvas.h"

namespace {

const std::vector<std::string_view> STATE_KEYS = {"state", "duration", "loop", "tracks", "events", "transitions"};
const std::vector<std::string_view> TRACK_KEYS = {"node", "property", "keys"};
const std::vector<std::string_view> EVENT_KEYS = {"time", "handler"};
const std::vector<std::string_view> TRANSITION_KEYS = {"to", "trigger", "when", "atEnd"};

/// What a track moves. `Active` jumps from key to key; the others are eased linearly between them.
enum class Property { Position, Scale, Rotation, Size, Alpha, Color, Active };

Property ReadProperty(const Data& data) {
    static const std::vector<std::string_view> NAMES = {"position", "scale", "rotation", "size",
                                                        "alpha",    "color", "active"};
    // The cast needs `NAMES` in the order of the enumerators; a new property goes to the same
    // place in both.
    return static_cast<Property>(data.Choice(NAMES));
}

struct Key {
    float time;
    Vec4 value;
};

/// `[time, value]`: a value is one number (or flag), two numbers, or for a colour four numbers or a colour's text.
Key ReadKey(const Data& data, Property property) {
    const auto items = data.Items();
    if (!data.IsList() || items.size() < 2) data.Fail("a key is [time, value]");
    Key key{items[0]->Number(), Vec4(0)};
    // The numbers after the time: `[0.5, 10, 20]` has two.
    const std::size_t count = items.size() - 1;
    if (property == Property::Color) {
        if (count == 1) {
            key.value = ReadVec4(*items[1]);
        } else if (count == 4) {
            for (int i = 0; i < 4; ++i) key.value[i] = items[1 + i]->Number();
        } else {
            data.Fail("a colour key is [time, colour] or [time, r, g, b, a]");
        }
    } else if (property == Property::Active) {
        if (count != 1) data.Fail("a key of `active` is [time, true or false]");
        // `Apply` turns the number back into a flag by comparing it with 0.5.
        key.value = Vec4(items[1]->Flag() ? 1 : 0);
    } else if (count == 1) {
        // A single number fills all four components: a scale of `[0, 2]` doubles both width and
        // height, while rotation and alpha read just `x`.
        key.value = Vec4(items[1]->Number());
    } else if (count == 2 &&
               (property == Property::Position || property == Property::Scale || property == Property::Size)) {
        key.value = {items[1]->Number(), items[2]->Number(), 0, 0};
    } else {
        data.Fail("this key has too many numbers");
    }
    return key;
}

struct Track {
    Ref<SceneNode> node;
    Property property;
    std::vector<Key> keys;  // In order of time.
};

}  // namespace

// A controller made ready to run, together with the place that it has reached. It is held by a
// shared pointer so that a call in progress can keep it whole after the animator has let go of it.
struct Animator::Playback {
    struct Cue {
        float time;
        Event<> event;
    };
    struct Transition {
        int to;
        std::string trigger;  // Empty when it needs none.
        std::vector<std::pair<std::string, bool>> when;
        bool atEnd;
    };
    struct State {
        std::string name;
        float duration = 0;
        bool loop = false;
        std::vector<Track> tracks;
        std::vector<Cue> cues;
        std::vector<Transition> transitions;
    };

    std::vector<State> states;
    // An index into `states`; it stays -1 until `Enter` is called, and `Update` does nothing until
    // then.
    int current = -1;
    float time = 0;
};

namespace {

// The value of a track at `time`. The keys must be in order of time and there must be at least
// one, both of which `Prepare` sees to. Before the first key and after the last the nearest key's
// value holds.
Vec4 Sample(const std::vector<Key>& keys, float time, bool stepped) {
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& next = keys[i];
        // Skipping the keys already reached leaves `last` at or before `time`. Of two later keys
        // with the same time both are skipped, so the second one's value holds from there on,
        // which makes a jump.
        if (time >= next.time) continue;
        const Key& last = keys[i - 1];
        if (stepped || next.time <= last.time) return last.value;
        // With keys of 10 at 0 s and 30 at 2 s, a time of 0.5 s is a quarter of the way and gives
        // 15.
        return glm::mix(last.value, next.value, (time - last.time) / (next.time - last.time));
    }
    return keys.back().value;
}

void Apply(const Track& track, float time) {
    SceneNode* node = track.node.Get();
    // A track whose node is gone is passed over, and the others play on.
    if (!node) return;
    const Vec4 value = Sample(track.keys, time, track.property == Property::Active);
    switch (track.property) {
        case Property::Position:
            node->SetAnchoredPosition({value.x, value.y});
            break;
        case Property::Scale:
            node->SetLocalScale(Vec3(value.x, value.y, 1));
            break;
        case Property::Rotation:
            node->SetLocalAngle(value.x);
            break;
        case Property::Size:
            node->SetSize({value.x, value.y});
            break;
        case Property::Alpha:
            // A canvas group fades the whole node; without one, its drawing does.
            if (auto* group = node->Get<CanvasGroup>()) {
                group->alpha = value.x;
            } else if (auto* drawable = node->Get<Drawable>()) {
                drawable->SetAlpha(value.x);
            }
            break;
        case Property::Color:
            if (auto* drawable = node->Get<Drawable>()) drawable->SetColor(value);
            break;
        case Property::Active:
            node->SetActive(value.x >= 0.5f);
            break;
    }
}

}  // namespace

void ReadField(const FieldSource& source, AnimatorController& field) {
    if (source.data.IsScalar()) {
        const Data& file = Data::Load("scenes/animations/" + source.data.Text() + ".yaml");
        if (!file.IsList()) file.Fail("an animation is a list of states");
        // The controller gets a `Data` object of its own, which copies of the controller share.
        field.states = std::make_shared<const Data>(file);
        return;
    }
    if (!source.data.IsList()) source.data.Fail("a controller is a list of states, or the name of a file of them");
    field.states = std::make_shared<const Data>(source.data);
}

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("controller", &Animator::controller);
}

Animator::Animator() = default;
Animator::~Animator() = default;

// A parameter is true while its name is in `flags`, so one that was never set counts as false in a
// transition's `when`.
void Animator::SetBool(const std::string& parameter, bool value) {
    if (value) {
        flags.insert(parameter);
    } else {
        flags.erase(parameter);
    }
}

void Animator::SetController(AnimatorController value) {
    controller = std::move(value);
    // An `Update` or `Enter` further up the stack sees that `playback` has changed and stops.
    // `OnEnable` prepares the new controller, since there is no playback left.
    playback.reset();
    if (IsRunning()) OnEnable();
}

// Builds the playback in a local and stores it at the very end, so that an exception on the way
// leaves `playback` as it was. The names of the states are gathered in a first pass, because a
// transition may lead to a state further down the list.
void Animator::Prepare() {
    auto prepared = std::make_shared<Playback>();
    if (!controller.states) {
        // An empty playback, not a null one, so that `OnEnable` does not prepare again; with no
        // states it enters none.
        playback = prepared;
        return;
    }
    const Data& list = *controller.states;
    const std::vector<const Data*> items = list.Items();
    for (const Data* item : items) {
        item->AllowOnly(STATE_KEYS);
        const std::string& name = item->At("state").Text();
        for (const auto& other : prepared->states) {
            if (other.name == name) item->Fail("a second state is named \"" + name + "\"");
        }
        prepared->states.emplace_back().name = name;
    }
    auto stateNamed = [&](const Data& data) {
        for (std::size_t i = 0; i < prepared->states.size(); ++i) {
            if (prepared->states[i].name == data.Text()) return static_cast<int>(i);
        }
        data.Fail("no state is named \"" + data.Text() + "\"");
    };
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Data& item = *items[index];
        // The reference stays valid because the first pass has already added all the states.
        Playback::State& state = prepared->states[index];
        // The latest time of a key or cue, used as the length of a state that gives no `duration`:
        // keys up to 1.5 and a cue at 2 make it 2.
        float last = 0;
        if (const Data* tracks = item.Find("tracks")) {
            for (const Data* entry : tracks->Items()) {
                entry->AllowOnly(TRACK_KEYS);
                Track track;
                const Data* path = entry->Find("node");
                // A track without a `node` moves the animator's own.
                track.node = path ? FieldSource{*path, Node()}.Resolve() : Node();
                if (path && !track.node->IsInside(Node())) path->Fail("an animator moves only its node and below");
                track.property = ReadProperty(entry->At("property"));
                for (const Data* key : entry->At("keys").Items()) track.keys.push_back(ReadKey(*key, track.property));
                if (track.keys.empty()) entry->Fail("a track needs keys");
                // A stable sort keeps keys with the same time in the order they were written, on
                // which the jumps in `Sample` depend.
                std::stable_sort(track.keys.begin(), track.keys.end(),
                                 [](const Key& a, const Key& b) { return a.time < b.time; });
                last = std::max(last, track.keys.back().time);
                state.tracks.push_back(std::move(track));
            }
        }
        if (const Data* events = item.Find("events")) {
            for (const Data* entry : events->Items()) {
                entry->AllowOnly(EVENT_KEYS);
                Playback::Cue& cue = state.cues.emplace_back();
                cue.time = entry->At("time").Number();
                cue.event.Read({entry->At("handler"), Node()});
                last = std::max(last, cue.time);
            }
        }
        if (const Data* transitions = item.Find("transitions")) {
            for (const Data* entry : transitions->Items()) {
                entry->AllowOnly(TRANSITION_KEYS);
                // The target is kept as an index into `states`, so its name is looked up just
                // once, and an unknown one fails here and not during play.
                Playback::Transition transition{stateNamed(entry->At("to")), {}, {}, false};
                if (const Data* trigger = entry->Find("trigger")) transition.trigger = trigger->Text();
                if (const Data* when = entry->Find("when")) {
                    if (!when->IsMap()) when->Fail("`when` maps parameters to true or false");
                    for (std::size_t i = 0; i < when->keys.size(); ++i) {
                        transition.when.emplace_back(when->keys[i], when->values[i].Flag());
                    }
                }
                if (const Data* atEnd = entry->Find("atEnd")) transition.atEnd = atEnd->Flag();
                state.transitions.push_back(std::move(transition));
            }
        }
        const Data* duration = item.Find("duration");
        state.duration = duration ? duration->Number() : last;
        if (const Data* loop = item.Find("loop")) state.loop = loop->Flag();
    }
    playback = prepared;
}

void Animator::OnEnable() {
    if (!playback) Prepare();
    if (!playback->states.empty()) Enter(0);
}

void Animator::Update(float seconds) {
    // Nothing to play: no playback yet, or a controller without states.
    if (!playback || playback->current < 0) return;
    // Handlers may replace the controller or destroy the node; the playback they ran in stays whole meanwhile.
    const std::shared_ptr<Playback> running = playback;
    // Tells after a handler has run whether this animator still exists.
    const Ref<Animator> self(this);
    const Playback::State& state = running->states[running->current];
    const float before = running->time;
    float after = before + seconds;
    bool ended = false;
    if (state.loop && state.duration > 0) {
        // Decided before the time wraps: with a duration of 2, going from 1.9 by 0.3 gives 2.2,
        // which has ended, and leaves `after` at 0.2. A looping state thus ends just in the
        // updates where it wraps. One with no duration takes the other branch, as `fmod` by 0
        // gives no number.
        ended = after >= state.duration;
        after = std::fmod(after, state.duration);
    } else {
        ended = after >= state.duration;
        // The time stays at the end, and `ended` is true again in the updates that follow, so an
        // `atEnd` transition can still be taken when its trigger comes late.
        after = std::min(after, state.duration);
    }
    running->time = after;
    for (const auto& track : state.tracks) Apply(track, after);
    for (const auto& cue : state.cues) {
        // A looping state that wrapped round passed the cues after `before` and those up to `after`.
        const bool passed =
            after >= before ? cue.time > before && cue.time <= after : cue.time > before || cue.time <= after;
        // `Enter` has already called the cues at 0 for the first pass. After a wrap they are due
        // again: from 1.9 to 0.2 in a state of 2 seconds, cues at 1.95, 2 and 0 are called.
        if (passed && !(before == 0 && cue.time == 0)) cue.event.Invoke(*this);
        // `self` must be tested first, because the next test reads a member of this object.
        if (!self || playback != running || running->current < 0) return;
    }
    // Comes after the cues, so a trigger that a handler has just set can be used in the same
    // update.
    FollowTransition(ended);
}

// Starts a state from its beginning. The state and time are set and the tracks applied before the
// first handler runs, so handlers find the nodes in the state's opening pose.
void Animator::Enter(int state) {
    const std::shared_ptr<Playback> running = playback;
    const Ref<Animator> self(this);
    running->current = state;
    running->time = 0;
    const Playback::State& entered = running->states[state];
    for (const auto& track : entered.tracks) Apply(track, 0);
    for (const auto& cue : entered.cues) {
        // Cues at 0 are called here because `Update` looks just for those later than the time it
        // starts from.
        if (cue.time <= 0) cue.event.Invoke(*this);
        // A handler may have led to another state, whose own `Enter` has then done the work; the
        // remaining cues of this one are dropped.
        if (!self || playback != running || running->current != state) return;
    }
}

// Takes the first transition in the list whose demands are all met, so their order is their
// priority. One without any demands is taken at the next update.
bool Animator::FollowTransition(bool ended) {
    const Playback::State& state = playback->states[playback->current];
    for (const auto& transition : state.transitions) {
        if (transition.atEnd && !ended) continue;
        if (!transition.trigger.empty() && !triggers.contains(transition.trigger)) continue;
        const bool met = std::all_of(transition.when.begin(), transition.when.end(), [this](const auto& condition) {
            // A condition of false is met by a name that is missing from `flags`.
            return flags.contains(condition.first) == condition.second;
        });
        if (!met) continue;
        // A trigger is used up just when its transition is taken. While another condition fails it
        // stays set, until that is met or the animator is disabled.
        if (!transition.trigger.empty()) triggers.erase(transition.trigger);
        // A handler called by `Enter` may destroy the animator, so nothing of it may be touched
        // afterwards.
        Enter(transition.to);
        return true;
    }
    return false;
}
