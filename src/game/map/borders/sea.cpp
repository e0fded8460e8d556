#include "game/map/borders/sea.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/world_frame.h"

namespace tanwick::game {
namespace {

constexpr Color kNearColor = Color::Rgb(0x2688DA);
constexpr Color kFarColor = Color::Rgb(0x40B2EE);
/// Just above the shallows and below the surf.
constexpr float kGlintHeight = -0.49f;
/// There is one glint in each square of this size.
constexpr float kGlintSpacing = 2.4f;
constexpr double kGlintSeconds = 5;

/// The square from -1 to 1, in strips so narrow that their colours blend.
MeshPtr MakeBackdrop() {
    constexpr int kStrips = 40;
    auto mesh = std::make_shared<Mesh>();
    for (int strip = 0; strip < kStrips; ++strip) {
        const float share = static_cast<float>(strip) / kStrips;
        const float low = 2 * share - 1;
        const float high = 2 * static_cast<float>(strip + 1) / kStrips - 1;
        const std::array<Vec3, 4> corners{{{-1, low, 0}, {-1, high, 0}, {1, high, 0}, {1, low, 0}}};
        mesh->AddFace(corners, {Lerp(kNearColor, kFarColor, share)});
    }
    mesh->Finish();
    return mesh;
}

/// A glint swells, drifts and fades. It is worked out from its square and the clock, so none is kept.
void DrawGlint(WorldFrame& frame, int column, int row) {
    Random chance(static_cast<std::uint64_t>(column) * 7919 + static_cast<std::uint64_t>(row) * 104729);
    const auto age = static_cast<float>(std::fmod(Time::Now() / kGlintSeconds + chance.Value(), 1.0));
    const float swell = std::sin(age * std::numbers::pi_v<float>);
    const float x = (static_cast<float>(column) + chance.Value()) * kGlintSpacing + 0.4f * age;
    const float z = (static_cast<float>(row) + chance.Value()) * kGlintSpacing;
    const Vec3 middle(x, kGlintHeight, z);
    const Vec3 half(chance.Range(0.1f, 0.26f) * swell, 0, 0);
    const Color color = Color{}.WithAlpha(0.45f * swell * swell);
    frame.AddSpot({.layer = WorldFrame::Spot::kShadow,
                   .from = middle - half,
                   .to = middle + half,
                   .along = {0.035f, 0, 0},
                   .across = {0, 0, 0.045f},
                   .fromColor = color,
                   .toColor = color});
}

void DrawGlints(WorldFrame& frame, Vec2 halfSize) {
    // A view that is nearly level would reach over too many squares.
    const float steepness = -frame.Forward().y;
    if (steepness < 0.3f) return;
    const Vec3 centre = *Ray{frame.View().position, frame.Forward()}.AtHeight(kGlintHeight);
    const Vec2 reach(halfSize.x + 1, halfSize.y / steepness);
    const auto square = [](float at) { return static_cast<int>(std::floor(at / kGlintSpacing)); };
    for (int row = square(centre.z - reach.y); row <= square(centre.z + reach.y); ++row) {
        for (int column = square(centre.x - reach.x); column <= square(centre.x + reach.x); ++column) {
            DrawGlint(frame, column, row);
        }
    }
}

}  // namespace

Sea::Sea() : backdrop(MakeBackdrop()) {}

void Sea::Draw(WorldFrame& frame) const {
    const WorldView& view = frame.View();
    const Vec2 halfSize = Vec2(view.pixels) * (view.halfHeight / static_cast<float>(view.pixels.y));
    const Vec3 behindEverything = view.position + frame.Forward() * (0.9f * Camera::kReach);
    const Mat4 acrossTheView(Vec4(frame.Right() * halfSize.x, 0), Vec4(frame.Up() * halfSize.y, 0),
                             Vec4(frame.Forward(), 0), Vec4(behindEverything, 1));
    frame.AddMesh(backdrop, acrossTheView, material);
    DrawGlints(frame, halfSize);
}

}  // namespace tanwick::game
