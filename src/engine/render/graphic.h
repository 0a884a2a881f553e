#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/scene_node.h"

/// Something drawn on a node, with a colour and a material. Disabling the component hides it.
class Drawable : public Component, public DrawStep {
public:
    static void Describe(Schema<Drawable>& schema);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float value) { color.a = value; }

    /// Null for the plain one.
    const MaterialPtr& GetMaterial() const { return material; }
    void SetMaterial(MaterialPtr value) { material = std::move(value); }

    /// A second colour that multiplies the first; a button sets it while it is pressed.
    void SetTint(Color value) { tint = value; }

protected:
    virtual void Paint(DrawList& list, Color shownColor) = 0;
    /// The part of the node's frame that painting can touch.
    virtual Rect PaintedRect() const { return Node().LocalRect(); }

private:
    Children Draw(DrawList& list) final;

    Color color = WHITE;
    Color tint = WHITE;
    MaterialPtr material;
};

/// A drawable that fills its node's rectangle: an image, a raw image or a text.
class Graphic : public Drawable {};

/// A drawable with a size of its own: a sprite renderer or a particle system.
class Renderer : public Drawable {};
