#include "engine/scene/schema.h"
#include "engine/text/text.h"

// The outline is drawn by the text of its node, from the same glyphs; this is only what scenes set.

void TextOutline::Describe(Schema<TextOutline>& schema) {
    schema.Field("color", &TextOutline::color);
    schema.Field("width", &TextOutline::width);
    schema.Field("shadow", &TextOutline::shadow);
}
