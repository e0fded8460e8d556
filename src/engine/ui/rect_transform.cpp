/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle
 * about the pivot. The setters all end in `Place`, some by way of `Frame`, which converts edge
 * offsets first. `Place` stores the five values and calls `Resolve`, which passes a changed
 * rectangle on to the children and to the layout. A position set directly on the transform travels
 * the other way, through `OnMoved`.
 */
#include "engine/ui/rect_transform.h"

#include <stdexcept>

#include <glm/common.hpp>

#include "engine/ui/layout/layout.h"

namespace tanwick {

RectTransform& RectTransform::Stretch(Margins margins) {
    return Frame(Anchor::BottomLeft, Anchor::TopRight, Anchor::Center, {margins.left, margins.bottom},
                 {-margins.right, -margins.top});
}

RectTransform& RectTransform::Pin(Vec2 anchor, Vec2 size, Vec2 offset) {
    return Place(anchor, anchor, anchor, offset, size);
}

RectTransform& RectTransform::CenterAt(Vec2 anchor, Vec2 size, Vec2 offset) {
    return Place(anchor, anchor, Anchor::Center, offset, size);
}

RectTransform& RectTransform::DockTop(float height, Margins margins) {
    // Offsets count from the anchors with y up, so distances down from the top are negative. A
    // height of 120 with a top margin of 10 gives -130 and -10.
    return Frame(Anchor::TopLeft, Anchor::TopRight, Anchor::Top, {margins.left, -margins.top - height},
                 {-margins.right, -margins.top});
}

RectTransform& RectTransform::DockBottom(float height, Margins margins) {
    return Frame(Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, {margins.left, margins.bottom},
                 {-margins.right, margins.bottom + height});
}

RectTransform& RectTransform::DockLeft(float width, Margins margins) {
    return Frame(Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left, {margins.left, margins.bottom},
                 {margins.left + width, -margins.top});
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    return Place(min, max, pivot, anchoredPosition, sizeDelta);
}

RectTransform& RectTransform::SetPivot(Vec2 value) {
    return Place(anchorMin, anchorMax, value, anchoredPosition, sizeDelta);
}

RectTransform& RectTransform::MovePivot(Vec2 value) {
    // The offsets do not depend on the pivot, so `Frame` finds the position that keeps the edges.
    // With a width of 100 at position 0, moving pivot x from 0.5 to 0 keeps -50 and 50 and makes
    // the position -50.
    return Frame(anchorMin, anchorMax, value, OffsetMin(), OffsetMax());
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 value) {
    return Place(anchorMin, anchorMax, pivot, value, sizeDelta);
}

RectTransform& RectTransform::SetSizeDelta(Vec2 value) {
    return Place(anchorMin, anchorMax, pivot, anchoredPosition, value);
}

RectTransform& RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    return Frame(anchorMin, anchorMax, pivot, min, max);
}

RectTransform& RectTransform::SetSize(Vec2 size) {
    // Undoes the sum in `Resolve`: in a parent 400 wide with anchors at 0 and 1, a width of 300
    // needs a delta of -100.
    return SetSizeDelta(size - ParentArea().Size() * (anchorMax - anchorMin));
}

RectTransform& RectTransform::SetSize(Axis axis, float size) {
    Vec2 delta = sizeDelta;
    delta[axis] = size - ParentArea().Size()[axis] * (anchorMax - anchorMin)[axis];
    return SetSizeDelta(delta);
}

RectTransform& RectTransform::SetSpan(Axis axis, float inset, float size) {
    Vec2 min = anchorMin, max = anchorMax, position = anchoredPosition, delta = sizeDelta;
    // Both anchors meet at the left or top edge, so the size no longer follows the parent on this
    // axis. The other axis keeps its values.
    min[axis] = max[axis] = Anchor::TopLeft[axis];
    // The position is that of the pivot. An inset of 10 and a size of 50 with a centred pivot give
    // 35 across, but -35 down, since y points up.
    position[axis] = axis == kHorizontal ? inset + size * pivot.x : -inset - size * (1 - pivot.y);
    delta[axis] = size;
    return Place(min, max, pivot, position, delta);
}

std::array<Vec3, 4> RectTransform::WorldCorners(const Rect& area) const {
    const auto [min, max] = area;
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max.x, max.y, 0}),
            TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::WorldRect(const Rect& area) const {
    const std::array<Vec3, 4> corners = WorldCorners(area);
    // Starts from a real corner, because a box started at zero would always take in the screen's
    // origin.
    Rect box{Vec2(corners[0]), Vec2(corners[0])};
    for (const Vec3& corner : corners) box = {glm::min(box.min, Vec2(corner)), glm::max(box.max, Vec2(corner))};
    return box;
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    // Solved in the plane of the screen, so that it also holds for a card that is turned about y.
    const Mat4& matrix = WorldMatrix();
    // The first two columns are where one local unit along x and y leads on the screen; the offset
    // is to be written as a sum of these two.
    const Vec2 right(matrix[0]), up(matrix[1]), offset = point - Vec2(matrix[3]);
    const float area = right.x * up.y - right.y * up.x;
    // The two directions span no area when the rectangle is scaled to nothing or turned edge-on,
    // and dividing would fail.
    if (area == 0) return false;
    // Cramer's rule. With `right` (2, 0), `up` (0, 2) and an offset of (10, 6), the area is 4 and
    // the local point is (5, 3).
    return localRect.Contains(Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / area);
}

RectTransform* RectTransform::ParentRect() const {
    return dynamic_cast<RectTransform*>(Parent());
}

void RectTransform::OnHierarchyChanged() {
    Resolve();
    // `Resolve` marks nothing when the size stays the same, yet the parent has to arrange a new or
    // moved child.
    if (const RectTransform* parent = ParentRect()) MarkLayoutDirty(*parent);
}

void RectTransform::OnMoved() {
    // Reverses the sum in `Resolve`. The flag keeps the position that `Resolve` itself sets from
    // being read back here.
    if (!resolving) anchoredPosition = Vec2(LocalPosition()) - AnchorPoint();
}

std::unique_ptr<Transform> RectTransform::MakeSimilar(GameObject& child) const {
    return std::make_unique<RectTransform>(child);
}

RectTransform& RectTransform::Place(Vec2 min, Vec2 max, Vec2 newPivot, Vec2 position, Vec2 delta) {
    anchorMin = min;
    anchorMax = max;
    pivot = newPivot;
    anchoredPosition = position;
    sizeDelta = delta;
    Resolve();
    return *this;
}

RectTransform& RectTransform::Frame(Vec2 min, Vec2 max, Vec2 newPivot, Vec2 offsetMin, Vec2 offsetMax) {
    const Vec2 delta = offsetMax - offsetMin;
    // The pivot lies at its fraction of the way between the offsets: 10 and 110 with a pivot of
    // 0.5 give a delta of 100 and a position of 60.
    return Place(min, max, newPivot, offsetMin + delta * newPivot, delta);
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->localRect : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect area = ParentArea();
    // Between separate anchors the pivot picks the point. In a parent from -200 to 200 with
    // anchors at 0 and 1, a pivot of 0.25 gives -100.
    return area.min + area.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Resolve() {
    resolving = true;
    SetLocalPosition(Vec3(AnchorPoint() + anchoredPosition, LocalPosition().z));
    resolving = false;

    const Vec2 size = ParentArea().Size() * (anchorMax - anchorMin) + sizeDelta;
    const Rect resolved{-size * pivot, size * (1.f - pivot)};
    // Children are placed against this rectangle in local space, so a mere move does not concern
    // them. A new pivot does, as it shifts the rectangle about the origin.
    if (resolved == localRect) return;
    localRect = resolved;
    for (GameObject& child : gameObject().Children()) {
        if (RectTransform* rect = FindRect(child)) rect->Resolve();
    }
    MarkLayoutDirty(*this);
}

RectTransform& RectOf(const GameObject& object) {
    if (RectTransform* rect = FindRect(object)) return *rect;
    throw std::logic_error(object.Path() + " is not a rectangle on a canvas");
}

}  // namespace tanwick
