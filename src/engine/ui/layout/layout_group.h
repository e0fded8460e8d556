#pragma once

#include <vector>

#include "engine/ui/layout/layout.h"

namespace tanwick {

/// Places the active children of its object, and asks for the room that they need.
class LayoutGroup : public Component, public LayoutSource {
public:
    /// Whether a group places this child of its object.
    static bool IsMember(const RectTransform& child);

    virtual void Arrange(Axis axis) = 0;

    void OnEnable() override { MarkLayoutDirty(RectOf(*this)); }
    void OnDisable() override;

protected:
    /// Valid until it is called again. A group asks for its members in every layout pass, so the room is kept.
    const std::vector<RectTransform*>& Members() const;

private:
    mutable std::vector<RectTransform*> memberList;
};

/// How a row or a column treats its children.
struct LineLayout {
    float spacing = 0;
    Margins padding{};
    /// Where the children gather when there is room to spare.
    Vec2 alignment = Anchor::Center;
    /// Gives the children the width or height that they ask for. Otherwise each keeps its own, unless it has a
    /// `LayoutElement` that says otherwise.
    bool controlWidth = false;
    bool controlHeight = false;
    /// Shares the spare room among the children. One whose size is controlled grows into its share.
    bool expandWidth = false;
    bool expandHeight = false;
};

/// Children side by side along one axis.
class LineGroup : public LayoutGroup {
public:
    const LineLayout& Layout() const { return layout; }
    void SetLayout(const LineLayout& value);

    LayoutSize Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    LineGroup(Axis direction, const LineLayout& layout) : direction(direction), layout(layout) {}

private:
    struct Demand {
        LayoutSize size;
        /// False for a child that keeps its own size inside the room it gets.
        bool resizable;
    };

    Demand DemandOf(const RectTransform& child, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);
    void Seat(RectTransform& child, const Demand& demand, Axis axis, float inset, float room) const;

    Axis direction;
    LineLayout layout;
};

/// From left to right: `row.AddComponent<HorizontalGroup>(LineLayout{.spacing = 16})`.
class HorizontalGroup final : public LineGroup {
public:
    explicit HorizontalGroup(const LineLayout& layout = {}) : LineGroup(kHorizontal, layout) {}
};

/// From top to bottom.
class VerticalGroup final : public LineGroup {
public:
    explicit VerticalGroup(const LineLayout& layout = {}) : LineGroup(kVertical, layout) {}
};

struct GridLayout {
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 takes as many as fit.
    int columns = 0;
    Margins padding{};
    /// Of the block in the rectangle, and of a last row that is not full in the block.
    Vec2 alignment = Anchor::Top;
};

/// Equal cells, row by row from the top left.
class GridGroup final : public LayoutGroup {
public:
    explicit GridGroup(const GridLayout& layout = {}) : layout(layout) {}

    const GridLayout& Layout() const { return layout; }
    void SetLayout(const GridLayout& value);

    LayoutSize Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    int Columns() const;
    float Extent(Axis axis, int cells) const;

    GridLayout layout;
};

}  // namespace tanwick
