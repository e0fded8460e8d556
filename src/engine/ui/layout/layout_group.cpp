/*
 * Places the children of a line or a grid, one axis at a time. Measure tells the parent layout
 * what the group would like, and Arrange divides the size the group actually has. A line works out
 * a Demand for each member and hands the resulting slot to Seat, while a grid derives positions
 * from the member's index. Widths must be settled before heights, because the number of grid
 * columns can depend on the current width.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tanwick {
namespace {

/// Layout runs from the left and from the top, while y points up.
float Leading(const Margins& padding, Axis axis) {
    return axis == kHorizontal ? padding.left : padding.top;
}

float ShareBefore(Vec2 alignment, Axis axis) {
    // Alignment y counts upwards but layout runs down, so a y of 1 leaves no room before the
    // content.
    return axis == kHorizontal ? alignment.x : 1 - alignment.y;
}

}  // namespace

bool LayoutGroup::IsMember(const RectTransform& child) {
    const auto* element = FindEnabled<LayoutElement>(child);
    // Only the child's own switch counts, so membership stays the same while the group's object or
    // a parent is inactive.
    return child.gameObject().ActiveSelf() && !(element && element->Ignored());
}

void LayoutGroup::OnDisable() {
    // The children's own groups and fitters are on their own from now on.
    for (const RectTransform* member : Members()) MarkLayoutDirty(*member);
    MarkLayoutDirty(RectOf(*this));
}

const std::vector<RectTransform*>& LayoutGroup::Members() const {
    // The buffer is shared by all calls on this group. A caller that is still walking the result
    // must not call Members or Measure on the same group again.
    memberList.clear();
    for (const GameObject& object : gameObject().Children()) {
        RectTransform* child = FindRect(object);
        if (child && IsMember(*child)) memberList.push_back(child);
    }
    return memberList;
}

void LineGroup::SetLayout(const LineLayout& value) {
    layout = value;
    MarkLayoutDirty(RectOf(*this));
}

LayoutSize LineGroup::Measure(Axis axis) const {
    const std::vector<RectTransform*>& members = Members();
    const auto combine = [&](float& total, float part) {
        // Sizes add up along the line, and the largest one counts across it.
        total = axis == direction ? total + part : std::max(total, part);
    };
    LayoutSize total;
    for (const RectTransform* member : members) {
        const LayoutSize size = DemandOf(*member, axis).size;
        combine(total.min, size.min);
        combine(total.preferred, size.preferred);
        combine(total.flexible, size.flexible);
    }

    float gaps = layout.padding.Total()[axis];
    // Three members have two gaps. The test for empty keeps the unsigned size from wrapping below
    // zero.
    if (axis == direction && !members.empty()) gaps += layout.spacing * static_cast<float>(members.size() - 1);
    // A column that stretches its children to its width does not for that reason want to be wider.
    const bool stretchesAcross = axis != direction && (axis == kHorizontal ? layout.expandWidth : layout.expandHeight);
    return {total.min + gaps, total.preferred + gaps, stretchesAcross ? 0 : total.flexible};
}

void LineGroup::Arrange(Axis axis) {
    if (axis == direction) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

LineGroup::Demand LineGroup::DemandOf(const RectTransform& child, Axis axis) const {
    const auto* element = FindEnabled<LayoutElement>(child);
    const auto* fitter = FindEnabled<ContentSizeFitter>(child);
    const bool controlled = axis == kHorizontal ? layout.controlWidth : layout.controlHeight;

    // A child may be resized if the group controls this axis or its LayoutElement states a wish;
    // otherwise it keeps a size of its own.
    Demand demand{.size = {}, .resizable = controlled || (element && element->HasWish(axis))};
    if (demand.resizable) {
        demand.size = MeasureLayout(child, axis);
    } else {
        // A fitter leaves its rectangle alone inside a group, so its preferred size is taken here
        // and applied by Seat.
        const float own = fitter && fitter->Fits(axis) ? MeasureLayout(child, axis).preferred : child.Size()[axis];
        demand.size = {own, own, 0};
    }
    if (axis == kHorizontal ? layout.expandWidth : layout.expandHeight) {
        demand.size.flexible = std::max(demand.size.flexible, 1.f);
        // Applied once more so that an explicit flexible share, such as the 0 of SetFixed, wins
        // over the expansion.
        if (element) element->Override(axis, demand.size);
    }
    return demand;
}

void LineGroup::ArrangeAlong() {
    const LayoutSize total = Measure(direction);
    const float room = RectOf(*this).Size()[direction];
    const float give = total.preferred - total.min;
    // Runs from 0 at the minimum to 1 at the preferred size. With a minimum of 100, a preferred
    // size of 200 and room for 150 it is 0.5. When the two are equal there is nothing to divide
    // by.
    const float fullness = give > 0 ? std::clamp((room - total.min) / give, 0.f, 1.f) : 1;
    // Positive only beyond the preferred size, negative when even the minimum does not fit. Room
    // for 260 in that example leaves 60, which is 30 per share for two shares.
    const float spare = room - (total.min + give * fullness);
    const float sparePerShare = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0;

    float inset = Leading(layout.padding, direction);
    // Alignment matters only if no member takes up the spare room. A negative spare shifts the
    // line so that the overflow is split by the same rule.
    if (sparePerShare == 0) inset += spare * ShareBefore(layout.alignment, direction);
    for (RectTransform* member : Members()) {
        const Demand demand = DemandOf(*member, direction);
        const auto [min, preferred, flexible] = demand.size;
        const float length = std::lerp(min, preferred, fullness) + flexible * sparePerShare;
        Seat(*member, demand, direction, inset, length);
        inset += length + layout.spacing;
    }
}

void LineGroup::ArrangeAcross(Axis axis) {
    const float room = RectOf(*this).Size()[axis] - layout.padding.Total()[axis];
    for (RectTransform* member : Members()) {
        const Demand demand = DemandOf(*member, axis);
        const auto [min, preferred, flexible] = demand.size;
        // The minimum wins even where it exceeds the room. A flexible member fills the room, and
        // others stop at their preferred size.
        const float length = std::max(min, flexible > 0 ? room : std::min(room, preferred));
        const float inset = Leading(layout.padding, axis) + (room - length) * ShareBefore(layout.alignment, axis);
        Seat(*member, demand, axis, inset, length);
    }
}

void LineGroup::Seat(RectTransform& child, const Demand& demand, Axis axis, float inset, float room) const {
    // A child that keeps its size is aligned within its slot: 50 units in a slot of 80, centred,
    // start 15 further in. For a resizable one the offset is zero.
    const float size = demand.resizable ? room : demand.size.preferred;
    child.SetSpan(axis, inset + (room - size) * ShareBefore(layout.alignment, axis), size);
}

void GridGroup::SetLayout(const GridLayout& value) {
    layout = value;
    MarkLayoutDirty(RectOf(*this));
}

LayoutSize GridGroup::Measure(Axis axis) const {
    const int count = static_cast<int>(Members().size());
    const float padding = layout.padding.Total()[axis];
    if (axis == kHorizontal && layout.columns <= 0)
        return {padding + Extent(axis, 1), padding + Extent(axis, count), 0};

    // Rows are rounded up, so seven members in three columns need three.
    const int cells = axis == kHorizontal ? std::min(count, Columns()) : (count + Columns() - 1) / Columns();
    const float size = padding + Extent(axis, cells);
    return {size, size, 0};
}

void GridGroup::Arrange(Axis axis) {
    const std::vector<RectTransform*>& members = Members();
    const int count = static_cast<int>(members.size());
    const int columns = Columns();
    const float room = RectOf(*this).Size()[axis] - layout.padding.Total()[axis];
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int place = axis == kHorizontal ? i % columns : row;
        // Each row is aligned by its own number of cells, so with seven members in three columns
        // the last row is placed as a row of one.
        const int cells = axis == kHorizontal ? std::min(columns, count - row * columns) : (count - 1) / columns + 1;
        const float start =
            Leading(layout.padding, axis) + (room - Extent(axis, cells)) * ShareBefore(layout.alignment, axis);
        const float step = layout.cellSize[axis] + layout.spacing[axis];
        members[static_cast<std::size_t>(i)]->SetSpan(axis, start + step * static_cast<float>(place),
                                                      layout.cellSize[axis]);
    }
}

int GridGroup::Columns() const {
    if (layout.columns > 0) return layout.columns;
    // A row that fits exactly must not lose its last cell to rounding.
    constexpr float kTolerance = 0.01f;
    // One spacing is added because n cells have only n - 1 gaps. Cells of 100 with a spacing of 10
    // in a room of 320 give 330 / 110, which is three columns.
    const float room = RectOf(*this).Size().x - layout.padding.Total().x + layout.spacing.x + kTolerance;
    // The lower bounds prevent a division by zero and a grid without columns.
    return std::max(1, static_cast<int>(room / std::max(layout.cellSize.x + layout.spacing.x, 1.f)));
}

float GridGroup::Extent(Axis axis, int cells) const {
    // Without this an empty grid would come out as minus one spacing.
    if (cells == 0) return 0;
    return static_cast<float>(cells) * (layout.cellSize[axis] + layout.spacing[axis]) - layout.spacing[axis];
}

}  // namespace tanwick
