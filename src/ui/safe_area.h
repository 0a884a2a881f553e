#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/event.h"

/// Makes room on its node's rectangle for the screen's notches and rounded corners, and for the navigation bar.
class SafeArea : public Component {
public:
    enum class TYPE { TOP_PANEL, BOTTOM_PANEL, TOP_EDGE, BOTTOM_EDGE, TOP_POSITION, BOTTOM_POSITION };

    static void Describe(Schema<SafeArea>& schema);

    float TopPadding() const { return topPadding; }
    float BottomPadding() const { return bottomPadding; }

    Event<> doneAction;

private:
    void Start() override;
    void Apply(TYPE type);

    Ref<SceneNode> canvasRect;
    std::vector<TYPE> types;
    bool moveUpForNavigationBar = false;
    float topPadding = 0;
    float bottomPadding = 0;
};

std::vector<std::string_view> EnumNames(SafeArea::TYPE);
