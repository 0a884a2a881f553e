#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

/// Makes a top-level node cover the screen, in units of which at least 1080 x 1920 fit on it.
class Canvas : public Component {
public:
    static void Describe(Schema<Canvas>& schema);

    /// Screen pixels per canvas unit.
    static float Scale();

    /// Sizes and places the node; the engine does so before a top-level node wakes.
    void FitToScreen();

    int order = 0;          ///< Top-level nodes with a higher order lie above the others.
    Ref<SceneNode> camera;  ///< The node whose screen effect a blurred panel has tied to this canvas.
};

/// Fades, or switches off the input of, everything on and below its node.
class CanvasGroup : public Component, public DrawStep {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

private:
    Children Draw(DrawList& list) override;
};

/// Hides, and keeps fingers from, whatever of its children lies outside its node's rectangle.
class RectClip : public Component, public DrawStep {
private:
    Children Draw(DrawList& list) override;
};
