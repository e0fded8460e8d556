#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/ui/pointer/handlers.h"

namespace tanwick {

/// Moves a content rectangle, its child, inside its own: by finger, with inertia and elastic ends, and by wheel.
class ScrollRect : public Component, public DragHandler, public WheelHandler {
public:
    /// Makes `view` a masked scroll view that catches touches everywhere. Its content is empty, hangs from the top
    /// (or the left) and is as wide (or as high) as the view; give it a size, or a layout group and a fitter.
    static ScrollRect& Create(GameObject& view, Axis direction = kVertical);

    explicit ScrollRect(RectTransform& content) : content(content) {}

    RectTransform& Content() const { return content; }

    /// Whether the player can scroll up and down. Code always can.
    void SetVertical(bool value) { SetMovable(kVertical, value); }

    /// How far the content has moved from showing its left or top edge, in canvas units.
    float Offset(Axis axis) const;
    float MaxOffset(Axis axis) const;
    /// Clamped; ends any gliding.
    void SetOffset(Axis axis, float offset);
    /// 1 at the top and 0 at the bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    void StopMovement() { velocity = Vec2(0); }

    Event<> Scrolled;

    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    bool OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override { drag.reset(); }
    void OnWheel(float steps) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Drag {
        /// The finger in the view's space, and the offset that goes with it before the ends resist.
        Vec2 finger;
        Vec2 pulledTo;
        Vec2 offsetLastFrame;
    };

    void SetMovable(Axis axis, bool value);
    Vec2 Offsets() const { return {Offset(kHorizontal), Offset(kVertical)}; }
    float Overshoot(Axis axis, float offset) const;
    void MoveTo(Axis axis, float offset);
    void Glide(Axis axis, float seconds);

    RectTransform& content;
    bool movable[2] = {false, true};
    Vec2 velocity{0};
    std::optional<Drag> drag;
};

}  // namespace tanwick
