#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/ui/pointer/handlers.h"

namespace tanwick {

/// Turns fingers into presses, clicks and drags of the interface. It follows one finger at a time, so that two
/// buttons are never clicked together.
class PointerRouter final : public Owner, public PointerReceiver {
public:
    /// How far a finger moves before it may drag, in canvas units.
    static constexpr float kDragThreshold = 24;

    bool Covers(Vec2 point) override;
    void OnFingerDown(const Finger& finger) override;
    void OnFingerMove(const Finger& finger) override;
    void OnFingerUp(const Finger& finger) override;
    bool OnWheel(Vec2 point, float steps) override;

private:
    struct Gesture {
        int finger;
        Ref<GameObject> origin;
        Ref<PressHandler> pressed;
        Ref<DragHandler> dragged;
    };

    bool Follows(const Finger& finger) const;
    void TryBeginDrag(const PointerEvent& pointer);

    std::optional<Gesture> gesture;
};

}  // namespace tanwick
