#pragma once

#include "engine/ui/pointer/raycaster.h"

namespace tanwick {

// Interfaces for components. A gesture goes to the nearest enabled handler on or above the object it began on.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The finger lifted, was lost, or went over to dragging something else.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger lifted over the same handler.
    virtual void OnClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// A finger came down; it may yet turn out to be a tap.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// The finger has moved far enough. False passes it to the next handler above.
    virtual bool OnBeginDrag(const PointerEvent&) { return true; }
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(float steps) = 0;

protected:
    ~WheelHandler() = default;
};

/// The nearest enabled component of that kind on or above `object`, which may be null.
template <class Handler>
Handler* FindHandler(const GameObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler && component->IsActiveAndEnabled()) return handler;
        }
    }
    return nullptr;
}

}  // namespace tanwick
