#include "autoplay/monkey.h"

#include <vector>

#include "engine/core/context.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/host/application.h"
#include "engine/host/quit_signals.h"

namespace tanwick::autoplay {
namespace {

Vec2 AnyPoint(Random& random) {
    return Global<Screen>().size * Vec2{random.Value(), random.Value()};
}

/// Blind taps would seldom get further than the first window.
void TapAnyButton(Player& player, Random& random) {
    std::vector<VisibleItem> buttons = ListVisibleItems();
    std::erase_if(buttons, [](const VisibleItem& item) { return !item.button || !item.tappable; });
    if (!buttons.empty()) player.Tap(buttons[random.Range(0, static_cast<int>(buttons.size()))].rect.Center());
}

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
    const int roll = random.Range(0, 100);
    if (roll < 35) return player.Tap(here);
    if (roll < 55) return TapAnyButton(player, random);
    if (roll < 75) return player.Drag(here, there);
    if (roll < 83) return player.Wheel(here, random.Range(-3.f, 3.f));
    if (roll < 88) return TouchWithTwoFingers(player, here, there);
    if (roll < 90) return player.StayAway(random.Range(1.f, 600.f));
    player.FollowHand();
}

}  // namespace

void PlayLikeAMonkey(Player& player, Seconds duration, std::uint64_t seed) {
    Random random(seed);
    const Application& application = Application::Current();
    const double end = Time::Now() + duration.count();
    while (Time::Now() < end && !application.HasQuit() && !application.HasFailed() && !QuitSignals::Arrived()) {
        DoAnything(player, random);
        player.WaitFrames(random.Range(1, 30));
    }
}

}  // namespace tanwick::autoplay
