/*
 * Combines local position, rotation and scale with the parent's into a world matrix that is cached
 * until something changes. The setters mark it and its descendants' matrices stale, and
 * `WorldMatrix` rebuilds on demand, ancestors first. World setters convert into the parent's space
 * and then use the local ones.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/game_object.h"

namespace tanwick {

Transform* Transform::Parent() const {
    return object.Parent() ? &object.Parent()->transform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 position) {
    if (position == localPosition) return;
    localPosition = position;
    Invalidate();
    OnMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation);
}

Vec3 Transform::Forward() const {
    return Rotation() * Vec3(0, 0, 1);
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    const Mat4& matrix = WorldMatrix();
    const glm::mat3 axes(matrix);
    // An axis scaled to 0 leaves a matrix without an inverse.
    if (glm::determinant(axes) == 0) return Vec3(0);
    return glm::inverse(axes) * (point - Vec3(matrix[3]));
}

const Mat4& Transform::WorldMatrix() const {
    if (worldIsStale) {
        const glm::mat3 axes = glm::mat3_cast(localRotation);
        world = Mat4(Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0), Vec4(axes[2] * localScale.z, 0),
                     Vec4(localPosition, 1));
        // The parent's matrix stands on the left, so it applies last: local x 3 under a parent at
        // x 10 with scale 2 lands at 16.
        if (const Transform* parent = Parent()) world = parent->WorldMatrix() * world;
        // By now the ancestors are fresh too, which is what lets `Invalidate` stop at a stale
        // matrix.
        worldIsStale = false;
    }
    return world;
}

void Transform::Invalidate() {
    // Below a stale matrix all are stale already.
    if (worldIsStale) return;
    worldIsStale = true;
    for (GameObject& child : object.Children()) child.transform().Invalidate();
}

}  // namespace tanwick
