/*
 * Builds the loading screen's background in layers: a sky band, swaying clouds, a sea band,
 * swaying ripples and the island last. Places are shares of the parent, measured up from its
 * bottom, so the layout follows the screen's shape while sprite sizes stay fixed.
 */
#include "app/splash/seascape.h"

#include <array>

#include "engine/tween/tween.h"
#include "game/kit/kit.h"

namespace tanwick::game {
namespace {

/// As a share of the height.
constexpr float kHorizon = 0.42f;

struct Cloud {
    const char* sprite;
    Vec2 place;
    float size;
};

constexpr std::array kClouds{
    Cloud{"brand/cloud_1", {0.10f, 0.88f}, 300},  Cloud{"brand/cloud_2", {0.92f, 0.79f}, 280},
    Cloud{"brand/cloud_3", {0.04f, 0.68f}, 200},  Cloud{"brand/cloud_1", {0.90f, 0.44f}, 380},
    Cloud{"brand/cloud_2", {0.13f, 0.435f}, 400},
};

constexpr std::array<Vec2, 8> kRipples{{
    {0.12f, 0.385f},
    {0.86f, 0.37f},
    {0.05f, 0.24f},
    {0.93f, 0.22f},
    {0.22f, 0.18f},
    {0.74f, 0.165f},
    {0.14f, 0.05f},
    {0.85f, 0.035f},
}};

// Every step writes 0 as the vertical offset, so a swaying item must be placed by its anchor
// alone, as the clouds and ripples are.
void Sway(RectTransform& rect, float distance, Seconds duration) {
    const auto set = [&rect](float x) { rect.SetAnchoredPosition({x, 0}); };
    TweenValue(rect.gameObject(), 0, distance, duration, set)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

/// A band that goes from one colour at its top to another at its bottom.
void AddBand(GameObject& parent, float top, float bottom, Color topColor, Color bottomColor) {
    const auto band = kit::Backdrop(parent, topColor);
    band.Rect().SetAnchors({0, bottom}, {1, top});
    kit::Backdrop(band, bottomColor)->SetSprite("kit/fade");
}

}  // namespace

void AddSeascape(GameObject& parent) {
    const auto scenery = kit::Box(parent, "Seascape").Fill();
    // The sky reaches down to 0.41, past the sea's top edge at 0.42, so no gap can show between
    // the bands.
    AddBand(scenery, 1, kHorizon - 0.01f, theme::kSkyHigh, theme::kSkyLow);
    for (const Cloud& cloud : kClouds) {
        Sway(kit::Icon(scenery, cloud.sprite, cloud.size).At(cloud.place).Rect(), cloud.size / 6, 6s);
    }

    AddBand(scenery, kHorizon, 0, theme::kShallows, theme::kSea);
    for (const Vec2 place : kRipples) {
        const auto ripple = kit::Shape(scenery, theme::kWhite.WithAlpha(0.35f)).Size(80, 10).At(place);
        // Both halves first move towards the middle: the ripple at 0.12 goes 30 to the right, the
        // one at 0.86 goes 30 to the left.
        Sway(ripple.Rect(), place.x < 0.5f ? 30 : -30, 2s);
    }
    kit::Icon(scenery, "brand/island").Size(1000, 654).At({0.5f, kHorizon}, {0, -170});
}

}  // namespace tanwick::game
