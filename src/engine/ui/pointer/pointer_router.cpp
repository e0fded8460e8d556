/*
 * Routes fingers and the wheel to handlers by casting a ray at the interface and searching upward
 * from the object it hits. A finger coming down opens the gesture, movement may turn it into a
 * drag, and lifting closes it; until then other fingers are ignored. Wheel steps and cover checks
 * leave the gesture alone.
 */
#include "engine/ui/pointer/pointer_router.h"

#include <utility>

#include <glm/geometric.hpp>

#include "engine/ui/canvas.h"

namespace tanwick {
namespace {

PointerEvent EventOf(const Finger& finger) {
    return {finger.id, finger.position, finger.startPosition};
}

const Component& ComponentOf(const DragHandler& handler) {
    return dynamic_cast<const Component&>(handler);
}

DragHandler* NextAbove(const DragHandler& handler) {
    return FindHandler<DragHandler>(ComponentOf(handler).gameObject().Parent());
}

}  // namespace

bool PointerRouter::Covers(Vec2 point) {
    return RaycastInterface(point) != nullptr;
}

void PointerRouter::OnFingerDown(const Finger& finger) {
    if (gesture || !finger.startedOverInterface) return;
    GameObject* origin = RaycastInterface(finger.position);
    auto* pressed = FindHandler<PressHandler>(origin);
    auto* draggable = FindHandler<DragHandler>(origin);
    if (!pressed && !draggable) return;

    gesture = Gesture{finger.id, origin, pressed, nullptr};
    // Which handler will take the drag is not known until one accepts it, so the whole chain above
    // the origin is told.
    for (; draggable; draggable = NextAbove(*draggable)) draggable->OnDragPossible(EventOf(finger));
    if (pressed) pressed->OnPointerDown(EventOf(finger));
}

void PointerRouter::OnFingerMove(const Finger& finger) {
    if (!Follows(finger)) return;
    if (!gesture->dragged) TryBeginDrag(EventOf(finger));
    DragHandler* dragged = gesture->dragged.Get();
    if (dragged && ComponentOf(*dragged).IsActiveAndEnabled()) dragged->OnDrag(EventOf(finger));
}

void PointerRouter::OnFingerUp(const Finger& finger) {
    if (!Follows(finger)) return;
    // Empties the member before the handlers run, so they already find the router free, and works
    // on the copy.
    const Gesture ended = *std::exchange(gesture, std::nullopt);
    const PointerEvent pointer = EventOf(finger);
    if (ended.dragged) ended.dragged->OnEndDrag(pointer);
    if (!ended.pressed) return;

    // Decided before `OnPointerUp`, which may move or hide what lies under the finger.
    const bool clicked =
        !finger.cancelled && ended.pressed == FindHandler<PressHandler>(RaycastInterface(finger.position));
    ended.pressed->OnPointerUp(pointer);
    if (clicked) ended.pressed->OnClick(pointer);
}

bool PointerRouter::OnWheel(Vec2 point, float steps) {
    auto* handler = FindHandler<WheelHandler>(RaycastInterface(point));
    if (handler) handler->OnWheel(steps);
    return handler != nullptr;
}

bool PointerRouter::Follows(const Finger& finger) const {
    return gesture && gesture->finger == finger.id;
}

void PointerRouter::TryBeginDrag(const PointerEvent& pointer) {
    // At a scale factor of 2 the finger must travel 24 * 2 = 48 pixels.
    if (glm::distance(pointer.position, pointer.pressPosition) < kDragThreshold * Canvas::ScaleFactor()) return;

    // If all of them refuse, `dragged` stays null and the next move asks again.
    auto* handler = FindHandler<DragHandler>(gesture->origin.Get());
    while (handler && !handler->OnBeginDrag(pointer)) handler = NextAbove(*handler);
    if (!handler) return;

    gesture->dragged = handler;
    // A component that handles both keeps its press and can still be clicked after the drag.
    // Another one loses it here, and clearing the field keeps `OnFingerUp` from releasing it
    // twice.
    if (gesture->pressed && gesture->pressed != dynamic_cast<PressHandler*>(handler)) {
        std::exchange(gesture->pressed, nullptr)->OnPointerUp(pointer);
    }
}

}  // namespace tanwick
