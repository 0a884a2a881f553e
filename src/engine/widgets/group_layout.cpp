/*
 * Gives layouts their shared settings, the list of children to arrange and the placing of one
 * child at an offset from the top left corner.
 */
#include "engine/widgets/layout.h"

#include "engine/scene/schema.h"

void GroupLayout::Describe(Schema<GroupLayout>& schema) {
    schema.Field("padding", &GroupLayout::padding);
    schema.Field("fitContent", &GroupLayout::fitContent);
}

void GroupLayout::SetPadding(Vec4 value) {
    if (padding == value) return;
    padding = value;
    Node().InvalidateLayout();
}

std::vector<SceneNode*> GroupLayout::Members() const {
    std::vector<SceneNode*> members;
    for (SceneNode* child : Node().Children()) {
        // A child left out takes no place, so those after it move up.
        if (child->ActiveSelf() && !child->Get<IgnoreLayout>()) members.push_back(child);
    }
    return members;
}

void GroupLayout::Put(SceneNode& member, Vec2 offset) const {
    // Tied to the top-left corner, the member stays put when the node grows downwards or to the right.
    const Vec2 size = member.Size();
    const Vec2 corner{0, 1};
    member.SetAnchors(corner, corner);
    // With both anchors at one point, the size delta is the whole size, read above before the
    // anchors moved.
    member.SetSizeDelta(size);
    const Vec2 pivot = member.Pivot();
    // `offset` runs downwards but positions run upwards, and they place the pivot. A member of 100
    // x 40 with its pivot in the middle, at offset (10, 20), gets (60, -40).
    member.SetAnchoredPosition({offset.x + size.x * pivot.x, -offset.y - size.y * (1 - pivot.y)});
}
