#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/event.h"
#include "engine/host/host_event.h"
#include "engine/input/finger.h"

namespace tanwick {

/// The interface, as input sees it. It hears of each real finger before the game does.
class PointerReceiver {
public:
    virtual ~PointerReceiver() = default;

    /// Whether a touch at the point would land on the interface.
    virtual bool Covers(Vec2 point) = 0;
    virtual void OnFingerDown(const Finger& finger) = 0;
    /// In every frame in which the finger has moved.
    virtual void OnFingerMove(const Finger& finger) = 0;
    /// A cancelled finger must not click.
    virtual void OnFingerUp(const Finger& finger) = 0;
    /// Answers whether a list took the turn. Otherwise it becomes a pinch.
    virtual bool OnWheel(Vec2 point, float steps) = 0;
};

/// Turns the host's events into fingers and keys, once a frame. Reached with `Global`.
///
/// A finger lands, moves and lifts in separate frames however fast the events came, so whatever follows a finger
/// from frame to frame sees where it ended. A turn of the wheel is two fingers that land together about the
/// pointer, spread or close for a few frames and lift together.
class Input {
public:
    /// In the order of landing. A lifting finger is still among them while `FingerUp` is raised.
    const std::vector<std::unique_ptr<Finger>>& Fingers() const { return fingers; }
    int FingerCount() const { return static_cast<int>(fingers.size()); }
    /// Where the first finger is or last was; during a turn of the wheel, where the mouse is.
    Vec2 PointerPosition() const { return pointer; }
    /// The spread of the fingers a frame ago over their spread now; empty with fewer than two.
    std::optional<float> PinchRatio() const;
    bool IsOverInterface(Vec2 point) const;

    /// Whether the back key went down in this frame.
    bool BackPressed() const { return backPressed; }

    /// While it is off, a finger that lands beside another is ignored, and the wheel does not pinch.
    bool MultiTouchEnabled() const { return multiTouchEnabled; }
    void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled = enabled; }

    /// The receiver must be an `Owner`; it is dropped when it ends.
    void SetReceiver(PointerReceiver& value) { receiver = value; }

    // For the application.
    void Post(HostEvent event) { queue.push_back(std::move(event)); }
    void RunPass();
    /// Lifts every finger as cancelled and forgets the events not yet delivered.
    void CancelAll();

    /// Within a frame: all the downs, then an update for every finger, moving or not, then all the ups.
    Event<const Finger&> FingerDown;
    Event<const Finger&> FingerUpdate;
    Event<const Finger&> FingerUp;
    Event<Key> KeyPressed;
    /// Carries UTF-8.
    Event<const std::string&> TextTyped;

private:
    /// The two fingers that stand for the wheel.
    struct WheelPinch {
        float stepsLeft = 0;
        float radius = 0;
    };

    // Each answers false when the event has to wait for the next frame.
    bool Take(const HostEvent& event);
    bool TakeTouch(const TouchEvent& touch);
    bool TakeWheel(const WheelEvent& wheel);

    Finger* FindFinger(int id) const;
    void Land(int id, Vec2 position, bool overInterface);
    void MoveWheelFingers();
    bool AnyLandsOrLifts() const;
    void Deliver();
    void DeliverUps();
    void Tell(void (PointerReceiver::*hook)(const Finger&), const Finger& finger) const;

    std::deque<HostEvent> queue;
    std::vector<std::unique_ptr<Finger>> fingers;
    std::optional<WheelPinch> pinch;
    Ref<PointerReceiver> receiver;
    Vec2 pointer{0};
    bool backPressed = false;
    bool multiTouchEnabled = true;
};

}  // namespace tanwick
