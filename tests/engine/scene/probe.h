/*
 * Writes life-cycle calls and handler calls as "label.Event" into one journal that all probes
 * share, so that a test can check their order across components. The journal outlives scenes and
 * tests, so a test has to clear it before relying on its contents.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_node.h"
#include "engine/scene/schema.h"

/// A component that writes down what happens to it, for tests of the life cycle.
class Probe : public Component {
public:
    static void Describe(Schema<Probe>& schema) {
        schema.Field("label", &Probe::label);
        schema.Optional("other", &Probe::other);
        schema.Optional("target", &Probe::target);
        schema.Handler("Poke", &Probe::Poke);
        schema.Handler("Say", &Probe::Say);
    }

    static std::vector<std::string>& Journal() {
        // Built at the first call and then kept for the whole run; callers get a reference and may
        // hold on to it.
        static std::vector<std::string> journal;
        return journal;
    }

    void Poke() { Journal().push_back(label + ".Poke"); }
    void Say(std::string word) { Journal().push_back(label + ".Say " + word); }

    std::string label = "probe";
    Ref<Probe> other;
    Ref<SceneNode> target;
    std::function<void(Probe&)> onUpdate;

private:
    void Awake() override { Journal().push_back(label + ".Awake"); }
    void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
    void Start() override { Journal().push_back(label + ".Start"); }
    void OnDisable() override { Journal().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }
    void Update(float) override {
        Journal().push_back(label + ".Update");
        // Runs after the entry is written, so whatever the hook causes comes later in the journal.
        // An empty hook is skipped.
        if (onUpdate) onUpdate(*this);
    }
};
