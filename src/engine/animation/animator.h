#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/scene/component.h"

struct Data;
struct FieldSource;

/// States of keyframe tracks and the transitions between them, as a scene gives them (see docs/scenes.md).
struct AnimatorController {
    std::shared_ptr<const Data> states;
};

/// The list of states itself, or the name of a file in "scenes/animations" that holds it.
void ReadField(const FieldSource& source, AnimatorController& field);

/// Plays a controller on its node and those below, from the first state each time it is enabled.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    Animator();
    ~Animator() override;

    void SetBool(const std::string& parameter, bool value);
    /// True until a transition has used it.
    void SetTrigger(const std::string& parameter) { triggers.insert(parameter); }
    void SetController(AnimatorController value);

    /// Finds the controller's nodes and handlers, so that a scene's mistakes show when it loads.
    void Prepare();

private:
    struct Playback;

    void OnEnable() override;
    void OnDisable() override { triggers.clear(); }
    void Update(float seconds) override;
    void Enter(int state);
    bool FollowTransition(bool ended);

    AnimatorController controller;
    std::set<std::string> flags;
    std::set<std::string> triggers;
    std::shared_ptr<Playback> playback;
};
