/*
 * Adds the decoration around prizes: a lit backdrop and a burst of sparks. The backdrop's stars
 * run on a looping animation of their own, whereas the sparks are tracks written into the caller's
 * clip and so keep its time. Sizes and distances vary by index, which makes a show look the same
 * each time.
 */
#include "game/screens/chests/prize_effects.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/animation/animation.h"
#include "game/kit/kit.h"

namespace tanwick::game {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kSparkCount = 14;
constexpr int kTwinkleCount = 18;

/// From 0 to 1, and unlike for neighbours. A show must not draw on the game's random numbers.
float Variety(int index) {
    // Indices 0 to 6 give 0, 5, 3, 1, 6, 4 and 2 sixths, then the series repeats.
    return static_cast<float>(index * 5 % 7) / 6;
}

void AddTwinkles(GameObject& parent) {
    constexpr float kGoldenAngle = 2.4f;
    Clip twinkling(3s);
    for (int i = 0; i < kTwinkleCount; ++i) {
        const float share = static_cast<float>(i) / kTwinkleCount;
        const float angle = kGoldenAngle * static_cast<float>(i);
        // The stars lie on an ellipse at 0.65 to about 0.98 of its radii, which leaves the middle
        // clear.
        const Vec2 place = Vec2(500 * std::cos(angle), 900 * std::sin(angle)) * (0.65f + 0.35f * share);
        const auto star = kit::Icon(parent, "effects/sparkle", 36 + 34 * Variety(i)).At(Anchor::Center, place);
        star->SetColor(theme::kSkyLow.WithAlpha(0.7f));
        // `share` shifts each star's phase. The negative half of the sine is clamped to 0, so a
        // star shows for 1.5 s of the 3 s loop.
        twinkling.Track(
            {}, [&rect = star.Rect(), share](float t) { rect.SetLocalScale(Clamp01(std::sin((t + share) * kTurn))); });
    }
    parent.AddComponent<Animation>(std::move(twinkling.Looping()), Animation::Begins::OnEnable);
}

}  // namespace

void AddStageLights(GameObject& parent, Vec2 focus) {
    const auto lights = kit::Box(parent, "Lights").Fill();
    kit::Icon(lights, "effects/glow", 2600).At(Anchor::Center, focus / 2.f)->SetColor(theme::kBlue.WithAlpha(0.8f));
    kit::Shine(lights, 2400, theme::kSkyLow.WithAlpha(0.12f)).At(Anchor::Center, focus);
    AddTwinkles(lights);
}

void AddSparks(GameObject& parent, Clip& clip, const SparkBurst& burst) {
    for (int i = 0; i < kSparkCount; ++i) {
        // The half step centres the fan on straight up. A spread of 0.4 covers 144 degrees, with
        // the outermost sparks at about 67 degrees to either side.
        const float angle = kTurn * burst.spread * ((static_cast<float>(i) + 0.5f) / kSparkCount - 0.5f);
        // The same variety stretches the reach up to 1.7 times and shrinks the icon from 110 to
        // 50, so the farthest sparks are the smallest.
        const Vec2 reach = Vec2(std::sin(angle), std::cos(angle)) * burst.reach * (1 + 0.7f * Variety(i));
        const auto spark = kit::Icon(parent, "effects/sparkle", 110 - 60 * Variety(i)).At(Anchor::Center);
        clip.Track({{burst.begin, 0}, {burst.end, 1}}, [&image = *spark, reach, i](float t) {
            RectOf(image).SetAnchoredPosition(reach * Evaluate(Ease::OutCubic, t) - Vec2(0, 160 * t * t));
            // Alpha is 0 at t = 0, which hides a spark before its burst, then full until t = 0.5,
            // and 0.5 at t = 0.75.
            image.SetColor((i % 3 == 0 ? theme::kWhite : theme::kGold).WithAlpha(t > 0 ? Clamp01(2 - 2 * t) : 0));
        });
    }
}

}  // namespace tanwick::game
