#pragma once

#include "engine/scene/scene_node.h"

/// Arranges its node or that node's children before drawing, whenever something that it depends on has changed.
class Layout : public Component {
public:
    static void UpdateAll();

protected:
    virtual void Arrange() = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
    /// Whether something it depends on changed since it last arranged.
    bool Dirty() const;

    unsigned arrangedVersion = 0;
    Vec2 arrangedSize{0, 0};
};

/// Keeps its node out of the parent's layout.
class IgnoreLayout : public Component {};

/// A layout of the active children.
class GroupLayout : public Layout {
public:
    static void Describe(Schema<GroupLayout>& schema);

    /// Left, top, right, bottom.
    Vec4 Padding() const { return padding; }
    void SetPadding(Vec4 value);

protected:
    std::vector<SceneNode*> Members() const;
    /// Puts the member's top-left corner that far right of, and below, the node's.
    void Put(SceneNode& member, Vec2 offset) const;

    Vec4 padding{0, 0, 0, 0};
    bool fitContent = false;  ///< The node grows with its members.
};

/// Equal cells in rows from the top left, as many to a row as fit.
class GridLayout : public GroupLayout {
public:
    static void Describe(Schema<GridLayout>& schema);

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value);
    Vec2 Spacing() const { return spacing; }

private:
    void Arrange() override;

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 0;  // 0 for as many as fit.
};

enum class RowDirection { Horizontal, Vertical };
enum class RowAlign { Start, Center, End, Spread };
std::vector<std::string_view> EnumNames(RowDirection);
std::vector<std::string_view> EnumNames(RowAlign);

/// Members side by side from the left, or one below the other from the top, centred across the row.
class RowLayout : public GroupLayout {
public:
    static void Describe(Schema<RowLayout>& schema);

private:
    void Arrange() override;

    RowDirection direction = RowDirection::Horizontal;
    RowAlign align = RowAlign::Center;
    float spacing = 0;
    bool stretch = false;  // Members fill the row's breadth.
    bool share = false;    // Members share the row's length equally.
};

/// Sizes its node to its text: the width, or the height at the width it has. At `limit` the text shrinks instead.
class TextFitter : public Layout {
public:
    static void Describe(Schema<TextFitter>& schema);

private:
    void Arrange() override;

    RowDirection direction = RowDirection::Horizontal;
    float least = 0;
    float limit = 1e6f;
};
