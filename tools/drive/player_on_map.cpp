#include <optional>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "drive/guide_hint.h"
#include "drive/player.h"
#include "drive/running_level.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/economy/connections/map_connection_settings.h"
#include "game/map/hex/layout.h"
#include "game/map/input/map_user_input.h"
#include "game/map/map.h"

namespace tanwick {
namespace {

using game::Hex;

/// Of the screen, on every side.
constexpr float kMargin = 0.04f;
/// Of the screen: the longest single pan.
constexpr float kLongestPan = 0.45f;
/// Of the screen: two hexes nearer than this leave room to zoom in.
constexpr Vec2 kWidestSpan{0.7f, 0.4f};
constexpr int kMostPans = 24;
constexpr int kGripsAcross = 12;

Vec2 ScreenSize() {
    return Global<Screen>().size;
}

Vec2 ShownAt(Hex hex, float height) {
    const Vec3 point = game::Layout{}.HexToPixel3(hex) + Vec3(0, height, 0);
    return Camera::Main()->WorldToScreenPoint(point);
}

/// A place to take hold of the map, as near to `wanted` as may be. A press on a building would draw a link instead.
std::optional<Vec2> FindGrip(Vec2 wanted) {
    Container& level = *drive::RunningLevel();
    std::optional<Vec2> best;
    for (int row = 1; row < kGripsAcross; ++row) {
        for (int column = 1; column < kGripsAcross; ++column) {
            const Vec2 point = ScreenSize() * Vec2(column, row) / static_cast<float>(kGripsAcross);
            if (best && glm::distance(point, wanted) >= glm::distance(*best, wanted)) continue;
            const Hex hex = level.Resolve<game::MapUserInput>().CalculateFingerPosition(point);
            if (!level.Resolve<game::Map>().TryGetBuilding(hex) && Player::IsOnOpenMap(point)) best = point;
        }
    }
    return best;
}

}  // namespace

bool Player::FollowHand() {
    using drive::Hand;
    std::optional<Hand> hand = drive::ShownHand();
    for (Vec2 seenAt(-1); hand && glm::distance(hand->point, seenAt) > 1; hand = drive::ShownHand()) {
        seenAt = hand->point;
        WaitFrames(3);
    }
    if (!hand) return false;
    switch (hand->gesture) {
        case Hand::Gesture::Tap: Tap(hand->point); break;
        case Hand::Gesture::Drag: Drag(hand->point, hand->to); break;
        case Hand::Gesture::Zoom: Wheel(hand->point, hand->steps); break;
    }
    return true;
}

bool Player::TapHex(Hex hex) {
    if (!BringIntoView(hex)) return false;
    Tap(PointOf(hex));
    return true;
}

bool Player::DragLink(Hex from, Hex to) {
    if (!BringIntoView(from, to)) return false;
    Drag(PointOf(from), PointOf(to));
    return true;
}

bool Player::TapLink(Hex from, Hex to) {
    if (!BringIntoView(from, to)) return false;
    const float height = drive::RunningLevel()->Resolve<game::MapConnectionSettings>().height;
    Tap((ShownAt(from, height) + ShownAt(to, height)) / 2.f);
    return true;
}

bool Player::BringIntoView(Hex first, Hex second) {
    const auto inView = [&] { return IsOnOpenMap(PointOf(first)) && IsOnOpenMap(PointOf(second)); };
    for (int pans = 0; pans < kMostPans && drive::RunningLevel(); ++pans) {
        if (inView()) return true;
        const Vec2 before = PointOf(first);
        const Vec2 centre = ScreenSize() / 2.f;
        const Vec2 reach = ScreenSize() * kLongestPan;
        Pan(glm::clamp(centre - (before + PointOf(second)) / 2.f, -reach, reach));
        if (inView() || glm::distance(before, PointOf(first)) > 1) continue;

        // Panning gets no further. Two hexes may be too far apart; but what lies at the coast, under the buttons, comes
        // nearer to the middle only at a closer view.
        const Vec2 span = glm::abs(PointOf(first) - PointOf(second)) / ScreenSize();
        const bool fits = span.x < kWidestSpan.x && span.y < kWidestSpan.y;
        if (const auto grip = FindGrip(centre)) Wheel(*grip, fits ? 1.f : -2);
        if (glm::distance(before, PointOf(first)) < 1) return inView();
    }
    return false;
}

Vec2 Player::PointOf(Hex hex) {
    return ShownAt(hex, 0);
}

bool Player::IsOnOpenMap(Vec2 point) {
    const Rect inner{ScreenSize() * kMargin, ScreenSize() * (1 - kMargin)};
    return inner.Contains(point) && !Global<Input>().IsOverInterface(point);
}

void Player::Pan(Vec2 shift) {
    if (const auto grip = FindGrip((ScreenSize() - shift) / 2.f)) Drag(*grip, *grip + shift);
}

}  // namespace tanwick
