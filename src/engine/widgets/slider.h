#pragma once

#include "engine/scene/event.h"
#include "engine/widgets/control.h"

/// A horizontal slider, or a progress bar when it is not interactable. `fill` and `handle` move within their parents.
class Slider : public Control, public DragHandler {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const { return value; }
    /// A new value runs the handlers.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);

    void OnPointerDown(PointerEvent& event) override;
    /// Refused while it takes no input, so that a progress bar leaves the drag to what lies around it.
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override {}

    Event<float> onValueChanged;

private:
    void Awake() override { SetValueWithoutNotify(value); }
    /// Limited to the range, and rounded when it takes whole numbers.
    float Allowed(float candidate) const;
    /// The value that a finger at that screen position points at.
    float ValueAt(Vec2 position) const;
    void ShowValue();

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<SceneNode> fill;
    Ref<SceneNode> handle;
};
