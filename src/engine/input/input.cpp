/*
 * Turns queued host events into finger, key and text events, one pass a frame. A pass first
 * carries positions and ages over from the last frame, then takes events from the front of the
 * queue until one answers that it has to wait; that one stays in front, so the order holds across
 * frames. What has changed is then delivered, and lifted fingers leave the list only at the end. A
 * turn of the wheel goes through the same list as two fingers with negative ids, while `pinch`
 * holds the steps still to be played.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

#include <glm/geometric.hpp>

#include "engine/core/screen.h"
#include "engine/core/time.h"

namespace tanwick {
namespace {

constexpr float kLongestTapSeconds = 0.5f;
/// As a share of the screen's shorter side.
constexpr float kTapReach = 0.025f;

// Hosts number their fingers from 0.
constexpr int kLeftWheelFinger = -1;
constexpr int kRightWheelFinger = -2;
constexpr float kWheelRadius = 40;
// One step multiplies the spread by this, and a step back divides by it.
constexpr float kSpreadPerStep = 1.06f;
/// The share of the outstanding steps that one frame plays, and the least that it plays.
constexpr float kWheelEase = 0.35f;
constexpr float kLeastStepsPerFrame = 0.05f;
/// A pinch that has spread or closed this far lifts and lands anew, as a hand would.
constexpr float kWidestSpread = 16;
constexpr float kMostStepsOutstanding = 40;

// `strayed` stays set even if the finger comes back. On a screen of 1080 by 1920 the limit is
// 0.025 * 1080 = 27.
void MoveTo(Finger& finger, Vec2 position) {
    const Vec2 screen = Global<Screen>().size;
    finger.position = position;
    if (glm::distance(position, finger.startPosition) > kTapReach * std::min(screen.x, screen.y)) finger.strayed = true;
}

// Sums the distances from the centre, which for two fingers is the distance between them. It
// divides by the count, so there must be at least one finger.
float Spread(const std::vector<std::unique_ptr<Finger>>& fingers, Vec2 Finger::* point) {
    Vec2 centre{0};
    for (const auto& finger : fingers) centre += (*finger).*point;
    centre /= static_cast<float>(fingers.size());

    float spread = 0;
    for (const auto& finger : fingers) spread += glm::distance((*finger).*point, centre);
    return spread;
}

}  // namespace

std::optional<float> Input::PinchRatio() const {
    if (fingers.size() < 2) return std::nullopt;
    const float before = Spread(fingers, &Finger::lastPosition);
    const float now = Spread(fingers, &Finger::position);
    // Fingers that all share one point have no spread, and the answer is then 1, for no change.
    // Moving from 100 apart to 200 apart gives 0.5.
    return before > 0 && now > 0 ? before / now : 1.f;
}

bool Input::IsOverInterface(Vec2 point) const {
    return receiver && receiver->Covers(point);
}

void Input::RunPass() {
    backPressed = false;
    for (const auto& finger : fingers) {
        finger->lastPosition = finger->position;
        finger->age += Time::UnscaledDelta();
        finger->down = false;
    }

    while (!queue.empty() && Take(queue.front())) queue.pop_front();
    if (pinch) {
        MoveWheelFingers();
    } else if (!fingers.empty()) {
        pointer = fingers.front()->position;
    }
    Deliver();
}

void Input::CancelAll() {
    queue.clear();
    for (const auto& finger : fingers) {
        finger->lastPosition = finger->position;
        finger->down = false;
        finger->up = finger->cancelled = true;
    }
    DeliverUps();
}

bool Input::Take(const HostEvent& event) {
    if (const auto* touch = std::get_if<TouchEvent>(&event)) return TakeTouch(*touch);
    if (const auto* wheel = std::get_if<WheelEvent>(&event)) return TakeWheel(*wheel);

    // What is typed after a tap belongs to the field that the tap selects.
    if (AnyLandsOrLifts()) return false;
    if (const auto* text = std::get_if<TextEvent>(&event)) TextTyped.Raise(text->text);
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        // The first Escape of a pass sets the flag and goes through; a second finds it set and
        // waits, so two quick presses count in two frames.
        if (key->key == Key::Escape && std::exchange(backPressed, true)) return false;
        KeyPressed.Raise(key->key);
    }
    return true;
}

bool Input::TakeTouch(const TouchEvent& touch) {
    Finger* finger = FindFinger(touch.finger);
    // A finger that landed in this pass takes no further event until the next, so a quick down and
    // up still span two frames.
    if (finger && (finger->down || finger->up)) return false;

    if (!finger) {
        // Moves and lifts of an unknown finger are used up, such as those that follow `CancelAll`
        // or a touch that was ignored.
        if (touch.phase != TouchEvent::Phase::Down) return true;
        if (pinch) {
            // The wheel's fingers make way first, or this one would count as a third.
            pinch->stepsLeft = 0;
            // With no steps left, `MoveWheelFingers` lifts the pair, one pass later if they have
            // only just landed. The waiting touch lands once they are gone.
            return false;
        }
        // A lifting finger still counts in `fingers`, so with multi-touch off a new touch would be
        // ignored instead of following it.
        if (std::ranges::any_of(fingers, &Finger::up)) return false;
        if (multiTouchEnabled || fingers.empty()) Land(touch.finger, touch.position, IsOverInterface(touch.position));
        return true;
    }

    MoveTo(*finger, touch.position);
    if (touch.phase != TouchEvent::Phase::Up) return true;
    // A lift at a new place shows as a move in this frame. The event waits, and in the next pass
    // the positions agree and the finger lifts.
    if (finger->position != finger->lastPosition) return false;
    finger->up = true;
    finger->tap = !finger->strayed && finger->age <= kLongestTapSeconds;
    return true;
}

bool Input::TakeWheel(const WheelEvent& wheel) {
    // This comes before the receiver is asked, so that it is not offered a waiting turn twice.
    if (!pinch && AnyLandsOrLifts()) return false;
    bool scrolled = false;
    if (receiver) Guarded([&] { scrolled = receiver->OnWheel(wheel.position, wheel.steps); });
    if (scrolled) return true;

    if (!pinch) {
        if (!fingers.empty() || !multiTouchEnabled) return true;
        pinch = WheelPinch{.radius = kWheelRadius};
        pointer = wheel.position;
        // Both fingers take the answer for the mouse itself, since the points beside it may lie on
        // something else.
        const bool overInterface = IsOverInterface(pointer);
        Land(kLeftWheelFinger, pointer - Vec2(kWheelRadius, 0), overInterface);
        Land(kRightWheelFinger, pointer + Vec2(kWheelRadius, 0), overInterface);
    }
    pinch->stepsLeft = std::clamp(pinch->stepsLeft + wheel.steps, -kMostStepsOutstanding, kMostStepsOutstanding);
    return true;
}

Finger* Input::FindFinger(int id) const {
    const auto found = std::ranges::find(fingers, id, &Finger::id);
    return found == fingers.end() ? nullptr : found->get();
}

void Input::Land(int id, Vec2 position, bool overInterface) {
    Finger& finger = *fingers.emplace_back(std::make_unique<Finger>());
    finger.id = id;
    finger.position = finger.lastPosition = finger.startPosition = position;
    finger.startedOverInterface = overInterface;
    finger.down = true;
}

void Input::MoveWheelFingers() {
    Finger& left = *fingers.front();
    Finger& right = *fingers.back();
    // The pair stays put in the frame in which it lands.
    if (left.down) return;

    const float spread = pinch->radius / kWheelRadius;
    if (pinch->stepsLeft == 0 || spread > kWidestSpread || spread < 1 / kWidestSpread) {
        // The rest goes to the front of the queue, so the next pass lands a new pair about the
        // same pointer and plays on from there.
        if (pinch->stepsLeft != 0) queue.emplace_front(WheelEvent{pointer, pinch->stepsLeft});
        left.up = right.up = true;
        return;
    }

    const float outstanding = std::abs(pinch->stepsLeft);
    // Of 10 steps this plays 3.5, then 2.275 of the 6.5 left. The least share ends the tail, and
    // the outer `min` makes the last frame play exactly what is left, so that the test for 0 above
    // succeeds.
    const float played = std::min(std::max(outstanding * kWheelEase, kLeastStepsPerFrame), outstanding);
    const float steps = std::copysign(played, pinch->stepsLeft);
    pinch->stepsLeft -= steps;
    pinch->radius *= std::pow(kSpreadPerStep, steps);
    MoveTo(left, pointer - Vec2(pinch->radius, 0));
    MoveTo(right, pointer + Vec2(pinch->radius, 0));
}

bool Input::AnyLandsOrLifts() const {
    return std::ranges::any_of(fingers, [](const auto& finger) { return finger->down || finger->up; });
}

void Input::Deliver() {
    for (const auto& finger : fingers) {
        if (!finger->down) continue;
        Tell(&PointerReceiver::OnFingerDown, *finger);
        FingerDown.Raise(*finger);
    }
    for (const auto& finger : fingers) {
        if (finger->position != finger->lastPosition) Tell(&PointerReceiver::OnFingerMove, *finger);
        FingerUpdate.Raise(*finger);
    }
    DeliverUps();
}

void Input::DeliverUps() {
    for (const auto& finger : fingers) {
        if (!finger->up) continue;
        Tell(&PointerReceiver::OnFingerUp, *finger);
        FingerUp.Raise(*finger);
    }
    std::erase_if(fingers, [](const auto& finger) { return finger->up; });
    if (fingers.empty()) pinch.reset();
}

void Input::Tell(void (PointerReceiver::*hook)(const Finger&), const Finger& finger) const {
    // The receiver has had its say on the wheel in `OnWheel`, so it does not hear of the wheel's
    // fingers; the public events still do.
    if (receiver && !pinch) Guarded([&] { ((*receiver).*hook)(finger); });
}

}  // namespace tanwick
