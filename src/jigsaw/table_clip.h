#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/scene_node.h"

/// Draws the table under the board only where the bars above and below it leave it to be seen: their opaque bands
/// would cover the rest, and a software renderer pays for every pixel drawn and drawn over. The bands' rounded
/// corners show the table, so the clip reaches `inset` units into each band. It follows the bars as they move, and a
/// bar that is hidden covers nothing.
class TableClip : public Component, public DrawStep {
public:
    static void Describe(Schema<TableClip>& schema);

    Ref<SceneNode> above;  ///< The bar's band over the table; its lower edge bounds it.
    Ref<SceneNode> below;  ///< The band under the table; its upper edge bounds it.
    float inset = 0;

private:
    Children Draw(DrawList& list) override;
};
