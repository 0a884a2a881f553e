/*
 * Gives the widget tests a component that logs handler calls and a fixture that registers the
 * widgets and plays drags. Scenes name a handler such as "Recorder::Note(ok)" in a widget's event
 * field; when the widget fires, the handler appends to the journal, which the test then compares.
 * Registration in SetUp has to come before a scene is built, so a subclass that overrides it must
 * call this one.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "support/stage_fixture.h"

/// A component whose handlers write down that they ran, for the widgets to call.
class Recorder : public Component {
public:
    static void Describe(Schema<Recorder>& schema) {
        schema.Handler("Note", &Recorder::Note);
        schema.Handler("Flag", &Recorder::Flag);
        schema.Handler("Number", &Recorder::Number);
    }

    void Note(std::string word) {
        journal.push_back(word);
        // Comes last because the callback may destroy this recorder; no member is touched after
        // it.
        if (onNote) onNote();
    }
    void Flag(Toggle& toggle) { journal.push_back(toggle.Node().Name() + (toggle.IsOn() ? " on" : " off")); }
    // The cast drops the fraction, so 3.7 is written as "3" and 6 as "6".
    void Number(float value) { journal.push_back(std::to_string(static_cast<int>(value))); }

    std::vector<std::string> journal;
    std::function<void()> onNote;
};

/// A stage on which scenes may name the widgets.
class WidgetTest : public StageTest {
protected:
    void SetUp() override {
        RegisterComponent<Recorder>("Recorder");
        RegisterComponent<Button>("Button");
        RegisterComponent<Toggle>("Toggle");
        RegisterComponent<ToggleGroup>("ToggleGroup");
        RegisterComponent<Slider>("Slider");
        RegisterComponent<ScrollView>("ScrollView");
        RegisterComponent<GridLayout>("GridLayout");
        RegisterComponent<RowLayout>("RowLayout");
        RegisterComponent<IgnoreLayout>("IgnoreLayout");
        RegisterComponent<CanvasGroup>("CanvasGroup");
    }

    /// A drag by `by` pixels over `frames` frames, from the press to the lift.
    void Drag(Vec2 from, Vec2 by, int frames = 4) {
        Touch(PlatformEvent::Type::TouchDown, from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            // Moves evenly and ends at from + by: 300 pixels over 3 frames give 100, 200 and 300.
            Touch(PlatformEvent::Type::TouchMove, from + by * (static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
        Touch(PlatformEvent::Type::TouchUp, from + by);
        Step();
    }
};
