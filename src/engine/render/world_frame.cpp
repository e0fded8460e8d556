/*
 * Collects what one view shows: mesh instances grouped by mesh and pass, and spots as triangles
 * grouped by layer. `Begin` sets the view and empties the lists, the adding methods test against
 * that view and append, and `End` sorts, so they must run in that order. Culling, depth and
 * projection rest on the axes and the half size that `Begin` derives.
 */
#include "engine/render/world_frame.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace tanwick {
namespace {

Bytes4 Style(bool replacesColors, float shadeLeftOut, float inflation = 0) {
    return ToBytes({replacesColors ? 1.f : 0.f, shadeLeftOut, inflation / WorldFrame::kFullInflation, 0});
}

Bytes4 StyleOf(Material::Kind kind) {
    switch (kind) {
        case Material::Kind::Lit: return Style(false, 0);
        case Material::Kind::Flat: return Style(true, 0);
        case Material::Kind::Fog: return Style(false, 0.55f);
        case Material::Kind::Unlit: return Style(false, 1);
    }
    return {};
}

}  // namespace

float LargestScale(const Mat4& world) {
    const auto squared = [&](int axis) { return glm::dot(world[axis], world[axis]); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

void WorldFrame::Begin(const WorldView& newView) {
    view = newView;
    const glm::mat3 axes = glm::mat3_cast(view.rotation);
    right = axes[0];
    up = axes[1];
    forward = axes[2];
    // With a half height of 4.5 and 1600 by 900 pixels, this is 8 by 4.5 world units.
    halfSize = Vec2(view.pixels) * (view.halfHeight / static_cast<float>(view.pixels.y));
    // The batches themselves stay, since `batchOf` holds indices into this list.
    for (Batch& batch : batches) {
        for (auto& instances : batch.instances) instances.clear();
    }
    for (auto& layer : spots) layer.clear();
}

void WorldFrame::AddMesh(const MeshPtr& mesh, const Mat4& world, const Material& material) {
    const Color color = material.MainColor();
    if (color.a <= 0 || !Sees(*mesh, world)) return;

    const Paint paint{ToBytes(color), StyleOf(material.GetKind())};
    const bool isFog = material.GetKind() == Material::Kind::Fog;
    // A fog at a quarter of full power has 0.25 gone and dissolves; at full power nothing is
    // added. With no power, its alpha picks the pass as for other materials.
    const float gone = isFog ? material.Float(Material::kPower) / Material::kFullPower : 0;
    if (gone <= 0) {
        AddInstance(mesh, color.a < 1 ? kTranslucent : kOpaque, world, paint);
    } else if (gone < 1) {
        const Vec2 seed(material.Vector(Material::kSeed));
        AddInstance(mesh, kDissolving, world, paint, {seed, material.Float(Material::kNoiseScale), gone});
    }
}

void WorldFrame::AddOutline(const Mesh& mesh, const Mat4& world, Color color, float width) {
    // The hull is inflated after the world matrix, so the width is not scaled.
    if (!Sees(mesh, world, width)) return;
    AddInstance(mesh.hull, kOpaque, world, {ToBytes(color.WithAlpha(1)), Style(true, 1, width)});
}

void WorldFrame::AddSpot(const Spot& spot) {
    const float radius = glm::length(spot.across);
    // The cross product drops the part of the stroke that runs along the line of sight, leaving
    // half its length as seen on the screen.
    const float halfLength = glm::length(glm::cross(spot.to - spot.from, forward)) / 2;
    if (radius <= 0 || !Sees((spot.from + spot.to) * 0.5f, halfLength + 2 * radius)) return;

    // An edge is at least a pixel wide, or it would be jagged.
    const float pixel = 2 * view.halfHeight / static_cast<float>(view.pixels.y);
    // With a radius of 0.5, a pixel of 0.01 and no softness, the edge takes 0.02 of the radius and
    // the sharpness is 50; a softness of 0.2 makes it 5. Softness must not exceed 1, or the bounds
    // of the clamp would cross.
    const Vec3 shape(halfLength / radius, 1 / std::clamp(pixel / radius, spot.softness, 1.f), spot.starShaped);
    // A disc has no length, so its offsets run from -1 to 1. A stroke of half length 3 radii
    // reaches to 4, which leaves room for the round ends.
    const auto corner = [&](float end, float side) {
        const Vec3 position = (end < 0 ? spot.from : spot.to) + spot.along * end + spot.across * side;
        return SpotVertex{
            position, {end * (shape.x + 1), side}, shape, ToBytes(end < 0 ? spot.fromColor : spot.toColor)};
    };
    const SpotVertex first = corner(-1, -1);
    const SpotVertex opposite = corner(1, 1);
    auto& layer = spots[spot.layer];
    layer.insert(layer.end(), {first, corner(-1, 1), opposite, first, opposite, corner(1, -1)});
}

// Solid things go nearest first, so that what they hide is never painted.
void WorldFrame::End() {
    for (Batch& batch : batches) {
        std::ranges::sort(batch.instances[kOpaque], std::less(), &Instance::depth);
    }
}

bool WorldFrame::Sees(Vec3 center, float radius) const {
    const Vec3 offset = center - view.position;
    return std::abs(glm::dot(offset, right)) < halfSize.x + radius &&
           std::abs(glm::dot(offset, up)) < halfSize.y + radius;
}

// Each row measures a point from the view's position along one axis, so the edge of the view comes
// out at 1 and the position at 0. The matrix is filled by columns, hence the transposition.
Mat4 WorldFrame::ViewProjection() const {
    const auto row = [&](Vec3 axis, float extent) { return Vec4(axis, -glm::dot(axis, view.position)) / extent; };
    return glm::transpose(
        Mat4(row(right, halfSize.x), row(up, halfSize.y), row(forward, Camera::kReach), Vec4(0, 0, 0, 1)));
}

bool WorldFrame::Sees(const Mesh& mesh, const Mat4& world, float margin) const {
    const float radius = mesh.radius * LargestScale(world);
    return radius > 0 && Sees(Vec3(world * Vec4(mesh.center, 1)), radius + margin);
}

void WorldFrame::AddInstance(const MeshPtr& mesh, Pass pass, const Mat4& world, Paint paint, Vec4 dissolve) {
    const auto [entry, isNew] = batchOf.try_emplace(mesh.get(), batches.size());
    if (isNew) batches.push_back({mesh});
    const Mat4 rows = glm::transpose(world);
    // Measured from the world's origin, not the camera: that shifts every depth alike and leaves
    // the order as it is.
    const float depth = glm::dot(Vec3(world[3]), forward);
    batches[entry->second].instances[pass].push_back({{rows[0], rows[1], rows[2]}, paint, dissolve, depth});
}

}  // namespace tanwick
