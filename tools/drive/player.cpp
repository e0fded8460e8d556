/*
 * Turns gestures into host events and runs the frames that the application needs to take them in.
 * Events go through `Send`, which posts one and runs a frame, so two parts of a gesture never fall
 * into the same frame. Time moves only when these methods pass it on the host.
 */
#include "drive/player.h"

#include <utility>

#include <glm/common.hpp>

#include "engine/host/application.h"
#include "engine/host/quit_signals.h"
#include "engine/input/input.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/renderer.h"

namespace tanwick {
namespace {

constexpr int kDragFrames = 15;
constexpr int kRestFrames = 20;
constexpr int kLongestPinchFrames = 120;

// Compares whole names of the path: "Buy" matches "Shop/Buy" but not "Shop/Rebuy". The slash put
// in front lets a full path match as well.
bool Matches(const VisibleItem& item, std::string_view pathOrText) {
    return item.text == pathOrText || ('/' + item.path).ends_with('/' + std::string(pathOrText));
}

}  // namespace

void Player::WaitFrames(int count) {
    // A signal to quit cuts even a long wait short.
    for (int frame = 0; frame < count && !QuitSignals::Arrived(); ++frame) {
        host.Pass(1.0 / HeadlessHost::kFramesPerSecond);
        Application::Current().Step();
    }
}

void Player::Wait(Seconds duration) {
    WaitFrames(RoundToInt(duration.count() * HeadlessHost::kFramesPerSecond));
}

void Player::Tap(Vec2 point) {
    Press(point);
    WaitFrames();
    Lift(point);
    WaitFrames();
}

bool Player::Tap(std::string_view pathOrText) {
    const std::optional<VisibleItem> item = Find(pathOrText);
    if (!item || !item->tappable) return false;
    Tap(item->rect.Center());
    return true;
}

// Takes 38 frames: one to press, 15 to move, 20 at rest, one to lift and one after it. The last
// move lands on `to` itself.
void Player::Drag(Vec2 from, Vec2 to) {
    Press(from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        MoveTo(glm::mix(from, to, static_cast<float>(frame) / kDragFrames));
    }
    WaitFrames(kRestFrames);
    Lift(to);
    WaitFrames();
}

void Player::Wheel(Vec2 point, float steps) {
    Send(WheelEvent{point, steps});
    // The turn is over when no finger is down any more; the limit keeps a finger that stays down
    // from blocking for good.
    for (int frame = 0; frame < kLongestPinchFrames && Global<Input>().FingerCount() > 0; ++frame) WaitFrames();
}

void Player::Press(Vec2 point, int finger) {
    Send(TouchEvent{finger, TouchEvent::Phase::Down, point});
}

void Player::MoveTo(Vec2 point, int finger) {
    Send(TouchEvent{finger, TouchEvent::Phase::Move, point});
}

void Player::Lift(Vec2 point, int finger) {
    Send(TouchEvent{finger, TouchEvent::Phase::Up, point});
}

void Player::Type(std::string text) {
    Send(TextEvent{std::move(text)});
}

void Player::PressKey(Key key) {
    Send(KeyEvent{key});
}

void Player::StayAway(double seconds) {
    Application& application = Application::Current();
    host.Post(FocusEvent{false});
    // The loss of focus is handled in a step of its own, before the time passes. The absence is
    // then a single jump with no frames in between.
    application.Step();
    host.Pass(seconds);
    host.Post(FocusEvent{true});
    application.Step();
}

std::optional<VisibleItem> Player::Find(std::string_view pathOrText) {
    std::optional<VisibleItem> found;
    for (VisibleItem& item : ListVisibleItems()) {
        // A later match replaces an earlier one, except that an item that can't be tapped never
        // replaces one that can.
        if (Matches(item, pathOrText) && (item.tappable || !found || !found->tappable)) found = std::move(item);
    }
    return found;
}

void Player::Shot(const std::filesystem::path& file) {
    // Made first, so that it is the last to end.
    Global<OffscreenContext>();
    Global<Renderer>().DrawToPng(file);
}

void Player::Send(HostEvent event) {
    host.Post(std::move(event));
    WaitFrames();
}

}  // namespace tanwick
