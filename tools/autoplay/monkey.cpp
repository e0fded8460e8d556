/*
 * Drives the player with random input until the time is up or the game or the process is to end.
 * Each round does one thing, chosen by a roll, and then lets some frames pass. All chance comes
 * from one generator, so a seed repeats its choices as long as the game answers alike.
 */
#include "autoplay/monkey.h"

#include <optional>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/host/application.h"
#include "engine/host/quit_signals.h"

namespace tanwick::autoplay {
namespace {

Vec2 AnyPoint(Random& random) {
    // Braces fix the order of the two draws, x before y, so a seed gives the same point with every
    // compiler.
    return Global<Screen>().size * Vec2{random.Value(), random.Value()};
}

/// Blind taps would seldom get further than the first window.
std::optional<Vec2> AnyButton(Random& random) {
    std::vector<VisibleItem> buttons = ListVisibleItems();
    std::erase_if(buttons, [](const VisibleItem& item) { return !item.button || !item.tappable; });
    if (buttons.empty()) return std::nullopt;
    // The upper bound is left out of the range, so the index stays below the size.
    return buttons[random.Range(0, static_cast<int>(buttons.size()))].rect.Center();
}

/// As an impatient finger does: the second tap lands before the first has had its effect.
void TapTwiceAtOnce(Player& player, Vec2 point) {
    player.Press(point);
    player.Lift(point);
    player.Press(point);
    player.Lift(point);
}

// The first finger moves halfway to the second and lifts there, while the second is still down.
void TouchWithTwoFingers(Player& player, Vec2 first, Vec2 second) {
    player.Press(first, 0);
    player.Press(second, 1);
    player.MoveTo((first + second) / 2.f, 0);
    player.Lift((first + second) / 2.f, 0);
    player.Lift(second, 1);
}

void DoAnything(Player& player, Random& random) {
    const Vec2 here = AnyPoint(random);
    const Vec2 there = AnyPoint(random);
    // The bounds are running totals: 30 in 100 for a tap, 20 for a button, then 5, 16, 8, 4, 2 and
    // 6, which leaves 9 for the last line.
    const int roll = random.Range(0, 100);
    if (roll < 30) return player.Tap(here);
    if (roll < 50) {
        if (const std::optional<Vec2> button = AnyButton(random)) player.Tap(*button);
        return;
    }
    if (roll < 55) return TapTwiceAtOnce(player, AnyButton(random).value_or(here));
    if (roll < 71) return player.Drag(here, there);
    if (roll < 79) return player.Wheel(here, random.Range(-3.f, 3.f));
    if (roll < 83) return TouchWithTwoFingers(player, here, there);
    if (roll < 85) return player.StayAway(random.Range(1.f, 600.f));
    // The back key of a phone.
    if (roll < 91) return player.PressKey(Key::Escape);
    player.FollowHand();
}

}  // namespace

void PlayLikeAMonkey(Player& player, Seconds duration, std::uint64_t seed) {
    Random random(seed);
    const Application& application = Application::Current();
    const double end = Time::Now() + duration.count();
    // Checked between rounds only, so the last one may run past the end. A duration of 0 touches
    // nothing.
    while (Time::Now() < end && !application.HasQuit() && !application.HasFailed() && !QuitSignals::Arrived()) {
        DoAnything(player, random);
        player.WaitFrames(random.Range(1, 30));
    }
}

}  // namespace tanwick::autoplay
