/*
 * Turns presses and drags into a value, and shows that value through the anchors of the fill and
 * the handle. ValueAt maps the pointer to the range, and SetValue stores the result by way of
 * SetValueWithoutNotify, which limits it and updates the look, before any handler runs.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/schema.h"

void Slider::Describe(Schema<Slider>& schema) {
    schema.Inherit<Control>();
    schema.Field("value", &Slider::value);
    schema.Field("minValue", &Slider::minValue);
    schema.Field("maxValue", &Slider::maxValue);
    schema.Field("wholeNumbers", &Slider::wholeNumbers);
    schema.Optional("fill", &Slider::fill);
    schema.Optional("handle", &Slider::handle);
    schema.Field("onValueChanged", &Slider::onValueChanged);
    schema.State("value", [](const Slider& slider) { return static_cast<int>(std::lround(slider.Value())); });
}

void Slider::SetValue(float newValue) {
    const float old = value;
    SetValueWithoutNotify(newValue);
    // Compares what was stored, not what was asked for: with whole numbers, going from 3 to 3.4
    // rounds back to 3 and raises nothing.
    if (value != old) onValueChanged.Invoke(*this, value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Allowed(newValue);
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = std::max(min, max);
    // Setting the same value again brings it into the new range and moves the fill and handle,
    // whose place depends on the range.
    SetValue(value);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
    if (TakesInput()) SetValue(ValueAt(event.position));
}

void Slider::OnBeginDrag(PointerEvent& event) {
    if (!TakesInput()) event.dragRefused = true;
}

void Slider::OnDrag(PointerEvent& event) {
    if (TakesInput()) SetValue(ValueAt(event.position));
}

float Slider::Allowed(float candidate) const {
    // std::clamp needs ordered bounds, and the schema can fill both fields without going through
    // SetRange.
    const float limited = std::clamp(candidate, minValue, std::max(minValue, maxValue));
    return wholeNumbers ? std::round(limited) : limited;
}

float Slider::ValueAt(Vec2 position) const {
    // The track is the rectangle that the handle, or else the fill, moves in.
    const SceneNode* track = &Node();
    if (handle && handle->Parent()) {
        track = handle->Parent();
    } else if (fill && fill->Parent()) {
        track = fill->Parent();
    }
    const Rect rect = track->LocalRect();
    // A track without width has no position to read, and would divide by zero below.
    if (rect.width <= 0) return value;
    const float along = std::clamp((track->WorldToLocal(position).x - rect.x) / rect.width, 0.0f, 1.0f);
    // On a track 200 wide with a range of 10 to 20, a finger 50 from the left gives 0.25, so 12.5.
    return minValue + along * (maxValue - minValue);
}

void Slider::ShowValue() {
    const float span = maxValue - minValue;
    // An empty range shows as the left end.
    const float along = span > 0 ? (value - minValue) / span : 0;
    if (fill) fill->SetAnchors(fill->AnchorMin() * Vec2(0, 1), {along, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({along, handle->AnchorMin().y}, {along, handle->AnchorMax().y});
}
