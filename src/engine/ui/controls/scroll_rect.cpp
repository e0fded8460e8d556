#include "engine/ui/controls/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <glm/common.hpp>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"

namespace tanwick {
namespace {

/// The part of its speed that a gliding list keeps over a second.
constexpr float kSpeedKept = 0.135f;
constexpr float kRestSpeed = 20;
constexpr float kRestDistance = 0.5f;
/// Per second: how fast the measured speed follows the finger, and how hard an end pulls back.
constexpr float kSpeedTracking = 15;
constexpr float kSpringRate = 16;
/// How much of a finger's movement the content follows just past an end.
constexpr float kGive = 0.55f;
constexpr float kWheelStep = 180;

/// The offset grows as the content moves left or up.
constexpr Vec2 kOffsetDirection{-1, 1};

/// How far a pull past an end moves the content: ever less, and never by a whole view.
float Resisted(float pull, float view) {
    return pull * kGive * view / (std::abs(pull) * kGive + view);
}

float PullFor(float overshoot, float view) {
    return overshoot * view / (kGive * std::max(view - std::abs(overshoot), 1.f));
}

}  // namespace

ScrollRect& ScrollRect::Create(GameObject& view, Axis direction) {
    if (!view.GetComponent<Graphic>()) view.AddComponent<Graphic>();
    view.AddComponent<RectMask>();
    RectTransform& content = AddRect(view, "Content");
    auto& scroll = view.AddComponent<ScrollRect>(direction == kVertical ? content.DockTop(0) : content.DockLeft(0));
    scroll.SetMovable(kHorizontal, direction == kHorizontal);
    scroll.SetMovable(kVertical, direction == kVertical);
    return scroll;
}

float ScrollRect::Offset(Axis axis) const {
    const Rect& view = RectOf(*this).LocalRect();
    const Vec3 position = content.LocalPosition();
    if (axis == kHorizontal) return view.min.x - (position.x + content.LocalRect().min.x);
    return position.y + content.LocalRect().max.y - view.max.y;
}

float ScrollRect::MaxOffset(Axis axis) const {
    return std::max(content.Size()[axis] - RectOf(*this).Size()[axis], 0.f);
}

void ScrollRect::SetOffset(Axis axis, float offset) {
    UpdateLayout();
    offset -= Overshoot(axis, offset);
    velocity[axis] = 0;
    if (drag) drag->pulledTo[axis] = drag->offsetLastFrame[axis] = offset;
    MoveTo(axis, offset);
}

float ScrollRect::VerticalNormalizedPosition() const {
    const float range = MaxOffset(kVertical);
    return range > 0 ? 1 - Offset(kVertical) / range : 1;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    UpdateLayout();
    SetOffset(kVertical, (1 - position) * MaxOffset(kVertical));
}

bool ScrollRect::OnBeginDrag(const PointerEvent& pointer) {
    const Vec2 moved = glm::abs(pointer.position - pointer.pressPosition);
    if (!movable[moved.x > moved.y ? kHorizontal : kVertical]) return false;

    drag = Drag{RectOf(*this).ScreenToLocal(pointer.pressPosition), Offsets(), Offsets()};
    for (const Axis axis : {kHorizontal, kVertical}) {
        const float overshoot = Overshoot(axis, Offset(axis));
        drag->pulledTo[axis] += PullFor(overshoot, RectOf(*this).Size()[axis]) - overshoot;
    }
    return true;
}

void ScrollRect::OnDrag(const PointerEvent& pointer) {
    if (!drag) return;
    const Vec2 finger = RectOf(*this).ScreenToLocal(pointer.position);
    const Vec2 pulledTo = drag->pulledTo += (finger - drag->finger) * kOffsetDirection;
    drag->finger = finger;
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (!movable[axis]) continue;
        const float pull = Overshoot(axis, pulledTo[axis]);
        MoveTo(axis, pulledTo[axis] - pull + Resisted(pull, std::max(RectOf(*this).Size()[axis], 1.f)));
    }
}

void ScrollRect::OnWheel(float steps) {
    const Axis axis = movable[kVertical] ? kVertical : kHorizontal;
    if (movable[axis]) SetOffset(axis, Offset(axis) - steps * kWheelStep);
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0) return;
    if (drag) {
        const Vec2 speed = (Offsets() - drag->offsetLastFrame) / seconds;
        velocity = glm::mix(velocity, speed, std::min(seconds * kSpeedTracking, 1.f));
        drag->offsetLastFrame = Offsets();
        return;
    }
    // A direction that is switched off still springs back, unless there is nothing to scroll: then the content may
    // be centred on purpose.
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (movable[axis] || MaxOffset(axis) > 0) Glide(axis, seconds);
    }
}

void ScrollRect::OnDisable() {
    drag.reset();
    StopMovement();
}

void ScrollRect::SetMovable(Axis axis, bool value) {
    movable[axis] = value;
    if (!value) velocity[axis] = 0;
}

float ScrollRect::Overshoot(Axis axis, float offset) const {
    return offset - std::clamp(offset, 0.f, MaxOffset(axis));
}

void ScrollRect::MoveTo(Axis axis, float offset) {
    const float change = offset - Offset(axis);
    if (change == 0) return;
    Vec2 position = content.AnchoredPosition();
    position[axis] += change * kOffsetDirection[axis];
    content.SetAnchoredPosition(position);
    Scrolled.Raise();
}

void ScrollRect::Glide(Axis axis, float seconds) {
    const float offset = Offset(axis);
    const float overshoot = Overshoot(axis, offset);
    float& speed = velocity[axis];
    if (std::abs(speed) < kRestSpeed && std::abs(overshoot) < kRestDistance) {
        speed = 0;
        MoveTo(axis, offset - overshoot);
    } else if (overshoot == 0) {
        speed *= std::pow(kSpeedKept, seconds);
        MoveTo(axis, offset + speed * seconds);
    } else {
        // A critically damped spring, solved exactly so that a long frame cannot upset it.
        const float decay = std::exp(-kSpringRate * seconds);
        const float drift = (speed + kSpringRate * overshoot) * seconds;
        speed = (speed - kSpringRate * drift) * decay;
        MoveTo(axis, offset - overshoot + (overshoot + drift) * decay);
    }
}

}  // namespace tanwick
