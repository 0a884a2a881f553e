/*
 * Places the members in rows of equal cells, from the top left to the right and then down. The
 * number of columns is fixed or follows from the node's width, and with `fitContent` the node is
 * then resized to hold the rows. The padding is used as left, top, right and bottom, in that
 * order.
 */
#include "engine/widgets/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/schema.h"

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Inherit<GroupLayout>();
    schema.Field("cellSize", &GridLayout::cellSize);
    schema.Field("spacing", &GridLayout::spacing);
    schema.Field("columns", &GridLayout::columns);
}

void GridLayout::SetCellSize(Vec2 value) {
    if (cellSize == value) return;
    cellSize = value;
    Node().InvalidateLayout();
}

void GridLayout::Arrange() {
    SceneNode& node = Node();
    const std::vector<SceneNode*> members = Members();
    const Vec2 pitch = cellSize + spacing;
    const float inner = node.Size().x - padding.x - padding.z;
    // The last cell of a row needs no gap after it, so one spacing is added to the width. Cells of
    // 100 with gaps of 10 fit three times into 320, as 330 / 110 = 3. At least one column is kept,
    // since `perRow` is a divisor below.
    const int perRow = columns > 0
                           ? columns
                           : std::max(1, static_cast<int>(std::floor((inner + spacing.x) / std::max(pitch.x, 1.0f))));
    for (std::size_t i = 0; i < members.size(); ++i) {
        SceneNode& member = *members[i];
        const int column = static_cast<int>(i) % perRow;
        const int row = static_cast<int>(i) / perRow;
        member.SetSize(cellSize);
        Put(member, {padding.x + column * pitch.x, padding.y + row * pitch.y});
    }
    if (!fitContent) return;
    const int count = static_cast<int>(members.size());
    // Rounds up: 7 members in rows of 3 need (7 + 2) / 3 = 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    Vec2 size = node.Size();
    // One gap fewer than there are rows; without members only the padding is left.
    size.y = padding.y + padding.w + (rows > 0 ? rows * pitch.y - spacing.y : 0);
    // With a fixed number of columns the width follows too; otherwise the width decides the columns.
    if (columns > 0) size.x = padding.x + padding.z + columns * pitch.x - spacing.x;
    node.SetSize(size);
}
