/*
 * Lines members up along one axis and centres them on the other. Arrange first sizes the members
 * and sums their lengths, then turns the room left over into a start and a gap, and last puts each
 * member in place. With `fitContent` the node takes its length from the members instead.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

#include "engine/scene/schema.h"

std::vector<std::string_view> EnumNames(RowDirection) {
    return {"horizontal", "vertical"};
}

std::vector<std::string_view> EnumNames(RowAlign) {
    return {"start", "center", "end", "spread"};
}

void RowLayout::Describe(Schema<RowLayout>& schema) {
    schema.Inherit<GroupLayout>();
    schema.Field("direction", &RowLayout::direction);
    schema.Field("align", &RowLayout::align);
    schema.Field("spacing", &RowLayout::spacing);
    schema.Field("stretch", &RowLayout::stretch);
    schema.Field("share", &RowLayout::share);
}

void RowLayout::Arrange() {
    SceneNode& node = Node();
    const std::vector<SceneNode*> members = Members();
    // `along` is the row's own axis, `across` the other; padding is left, top, right, bottom.
    const int along = direction == RowDirection::Horizontal ? 0 : 1;
    const int across = 1 - along;
    const Vec2 lead{padding.x, padding.y};
    const Vec2 inner = node.Size() - Vec2{padding.x + padding.z, padding.y + padding.w};
    const int count = static_cast<int>(members.size());
    const float gaps = count > 1 ? spacing * static_cast<float>(count - 1) : 0;

    float length = 0;
    for (SceneNode* member : members) {
        Vec2 size = member->Size();
        // With 320 units inside the padding, three members and a spacing of 10, each gets (320 -
        // 20) / 3 = 100. Gaps wider than the row give 0, not a negative size.
        if (share) size[along] = std::max(0.0f, (inner[along] - gaps) / static_cast<float>(count));
        if (stretch) size[across] = inner[across];
        member->SetSize(size);
        length += size[along];
    }

    float gap = spacing;
    float start = 0;
    // Negative when the members are too long for the row; centred ones then stick out equally at
    // both ends.
    const float room = inner[along] - length - gaps;
    // A node that fits its content has no room to share out, so its members start right after the
    // padding.
    if (!fitContent) {
        switch (align) {
            case RowAlign::Start:
                break;
            case RowAlign::Center:
                start = room / 2;
                break;
            case RowAlign::End:
                start = room;
                break;
            case RowAlign::Spread:
                if (count > 1) {
                    // Replaces `spacing`: three members of 60 in 300 get gaps of (300 - 180) / 2 =
                    // 60. A lone member has no gap to widen and is centred.
                    gap = (inner[along] - length) / static_cast<float>(count - 1);
                } else {
                    start = room / 2;
                }
                break;
        }
    }

    float at = start;
    for (SceneNode* member : members) {
        const Vec2 size = member->Size();
        Vec2 offset = lead;
        offset[along] += at;
        offset[across] += (inner[across] - size[across]) / 2;
        Put(*member, offset);
        at += size[along] + gap;
    }

    if (fitContent) {
        Vec2 size = node.Size();
        // Only the row's own axis changes; with no members the padding alone remains.
        size[along] = (along == 0 ? padding.x + padding.z : padding.y + padding.w) + length + gaps;
        node.SetSize(size);
    }
}
