#include "engine/render/effects/blob_shadow.h"

#include "engine/render/world_frame.h"
#include "engine/scene/transform.h"

namespace tanwick {
namespace {

constexpr Color kShadow = Color::Rgb(0x14407A, 0.3f);
constexpr float kSoftness = 0.45f;
/// Away from the sun, in radii.
constexpr Vec3 kShift(0.1f, 0, -0.06f);
/// Keeps the shadow from sinking into the ground.
constexpr Vec3 kLift(0, 0.01f, 0);

}  // namespace

void BlobShadow::Draw(WorldFrame& frame) const {
    const Mat4& world = transform().WorldMatrix();
    const Vec3 center = Vec3(world[3]) + kShift * (radius * LargestScale(world)) + kLift;
    frame.AddSpot({WorldFrame::Spot::kShadow, center, center, Vec3(world[0]) * radius, Vec3(world[2]) * radius, kShadow,
                   kShadow, kSoftness});
}

}  // namespace tanwick
