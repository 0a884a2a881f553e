#include "engine/render/graphic.h"

#include "engine/scene/schema.h"

void Drawable::Describe(Schema<Drawable>& schema) {
    schema.Field("color", &Drawable::color);
    schema.Field("material", &Drawable::material);
}

DrawStep::Children Drawable::Draw(DrawList& list) {
    if (!Enabled()) return Children::Draw;
    const Color shown = color * tint;
    // Without a material of its own, nothing that is wholly transparent needs drawing.
    const bool invisible = !material && shown.a <= 0;
    if (!invisible && Node().ToWorld().Bounds(PaintedRect()).Overlaps(list.state.clip)) Paint(list, shown);
    return Children::Draw;
}
