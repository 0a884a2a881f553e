#include "engine/widgets/layout.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/text/text.h"

void TextFitter::Describe(Schema<TextFitter>& schema) {
    schema.Field("direction", &TextFitter::direction);
    schema.Field("least", &TextFitter::least);
    schema.Field("limit", &TextFitter::limit);
}

void TextFitter::Arrange() {
    SceneNode& node = Node();
    const Text* text = node.Get<Text>();
    if (!text) return;
    Vec2 size = node.Size();
    // Past the limit the node stops growing, and the text shrinks into it as every text does.
    if (direction == RowDirection::Horizontal) {
        size.x = std::clamp(text->PreferredWidth(), least, std::max(least, limit));
    } else {
        size.y = std::clamp(text->PreferredHeight(), least, std::max(least, limit));
    }
    node.SetSize(size);
}
