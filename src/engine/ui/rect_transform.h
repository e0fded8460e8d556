#pragma once

#include <array>
#include <string>

#include "engine/scene/game_object.h"

namespace tanwick {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;

/// Points of a rectangle as fractions of its size, for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Indexes a `Vec2`.
enum Axis : int { kHorizontal = 0, kVertical = 1 };

/// Distances inward from the four edges.
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Margins() = default;
    constexpr Margins(float all) : Margins(all, all) {}
    constexpr Margins(float sides, float ends) : Margins(sides, ends, sides, ends) {}
    constexpr Margins(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Margins&) const = default;
};

/// A rectangle on a canvas, placed against two anchors in its parent's rectangle; y points up. Every change takes
/// effect at once, in the children too, and the local and the anchored position always agree.
/// A new one is 100 by 100, in the middle of its parent.
class RectTransform final : public Transform {
public:
    using Transform::Transform;

    // Placement for builders. Each replaces anchors, pivot, position and size.

    /// Fills the parent.
    RectTransform& Stretch(Margins margins = {});
    /// Lays the point `anchor` of this rectangle on the same point of the parent, then shifts it by `offset`.
    RectTransform& Pin(Vec2 anchor, Vec2 size, Vec2 offset = {});
    /// Puts the centre at `offset` from the parent's point `anchor`.
    RectTransform& CenterAt(Vec2 anchor, Vec2 size, Vec2 offset = {});
    /// A band along one edge of the parent. The margin of the opposite edge is not used.
    RectTransform& DockTop(float height, Margins margins = {});
    RectTransform& DockBottom(float height, Margins margins = {});
    RectTransform& DockLeft(float width, Margins margins = {});

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetAnchors(Vec2 point) { return SetAnchors(point, point); }

    /// Keeps the anchored position, so the rectangle shifts.
    RectTransform& SetPivot(Vec2 value);
    /// Keeps the rectangle where it is: chooses the point to scale and turn about.
    RectTransform& MovePivot(Vec2 value);

    /// The pivot, from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    RectTransform& SetAnchoredPosition(Vec2 value);

    /// The size less the distance between the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    RectTransform& SetSizeDelta(Vec2 value);

    /// The bottom left corner from the lower anchor, and the top right one from the upper anchor.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    RectTransform& SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return localRect.Size(); }
    /// These keep the anchors.
    RectTransform& SetSize(Vec2 size);
    RectTransform& SetSize(Axis axis, float size);
    /// Along one axis: `size` long, beginning `inset` from the parent's left or top edge.
    RectTransform& SetSpan(Axis axis, float inset, float size);

    /// About the pivot.
    const Rect& LocalRect() const { return localRect; }
    /// Bottom left, top left, top right, bottom right, in screen pixels.
    std::array<Vec3, 4> WorldCorners() const { return WorldCorners(localRect); }
    /// The upright box around the corners, or around those of another area in the rectangle's own space.
    Rect WorldRect() const { return WorldRect(localRect); }
    Rect WorldRect(const Rect& area) const;
    /// False while the rectangle is scaled to nothing.
    bool ContainsScreenPoint(Vec2 point) const;
    Vec2 ScreenToLocal(Vec2 point) const { return Vec2(InverseTransformPoint(Vec3(point, 0))); }

    /// Null under an object that is no rectangle.
    RectTransform* ParentRect() const;

    /// The enabled components that drawing and hit tests ask for on every object. Each enters itself in
    /// `OnEnable` and leaves in `OnDisable`, which spares those passes a search.
    struct Roles {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        RectMask* mask = nullptr;
        Graphic* graphic = nullptr;
    } roles;

private:
    friend class LayoutQueue;

    void OnHierarchyChanged() override;
    void OnMoved() override;
    std::unique_ptr<Transform> MakeSimilar(GameObject& child) const override;

    RectTransform& Place(Vec2 min, Vec2 max, Vec2 newPivot, Vec2 position, Vec2 delta);
    RectTransform& Frame(Vec2 min, Vec2 max, Vec2 newPivot, Vec2 offsetMin, Vec2 offsetMax);
    std::array<Vec3, 4> WorldCorners(const Rect& area) const;
    Rect ParentArea() const;
    Vec2 AnchorPoint() const;
    void Resolve();

    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    Vec2 pivot = Anchor::Center;
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
    Rect localRect{Vec2(-50), Vec2(50)};
    bool resolving = false;
    mutable bool layoutQueued = false;
};

/// Null when the object is no rectangle.
inline RectTransform* FindRect(const GameObject& object) {
    return dynamic_cast<RectTransform*>(&object.transform());
}

/// Throws when the object is no rectangle.
RectTransform& RectOf(const GameObject& object);
inline RectTransform& RectOf(const Component& component) {
    return RectOf(component.gameObject());
}

/// Adds an empty child rectangle: `AddRect(panel, "Row").DockTop(120).gameObject()`.
inline RectTransform& AddRect(GameObject& parent, std::string name, bool active = true) {
    return RectOf(parent.AddChild<RectTransform>(std::move(name), active));
}

}  // namespace tanwick
