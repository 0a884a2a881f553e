/*
 * Passes a click on to `onClick`, provided that the button still takes input at the moment of the
 * click.
 */
#include "engine/widgets/button.h"

#include "engine/scene/schema.h"

void Button::Describe(Schema<Button>& schema) {
    schema.Inherit<Control>();
    schema.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(PointerEvent& /*event*/) {
    if (TakesInput()) onClick.Invoke(*this);
}
