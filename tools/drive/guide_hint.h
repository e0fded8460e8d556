#pragma once

#include <optional>
#include <string_view>

#include "game/guides/canvas/guide_hand.h"

namespace tanwick::drive {

/// What the tutorial's hand asks of the player, in screen pixels.
struct Hand {
    using Gesture = game::GuideHand::Gesture;

    Gesture gesture;
    Vec2 point;
    /// Where a drag ends.
    Vec2 to{0};
    /// The turn of the wheel that a zoom takes; positive zooms in.
    float steps = 0;
};

/// The name of the guide that is running, as in `GuidesType`.
std::optional<std::string_view> RunningGuide();
/// A running guide shows none while it moves the camera or waits for a window to be closed.
std::optional<Hand> ShownHand();

}  // namespace tanwick::drive
