#pragma once

#include "engine/scene/event.h"
#include "engine/widgets/control.h"

/// Raises `onClick` when a finger goes down and up on it.
class Button : public Control, public ClickHandler {
public:
    static void Describe(Schema<Button>& schema);

    void OnPointerClick(PointerEvent& event) override;

    Event<> onClick;
};
