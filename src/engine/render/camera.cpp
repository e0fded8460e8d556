#include "engine/render/camera.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/context.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace tanwick {

std::optional<Vec3> Ray::AtHeight(float height) const {
    if (direction.y == 0) return std::nullopt;
    const Vec3 point = Point((height - origin.y) / direction.y);
    return Vec3(point.x, height, point.z);
}

Camera* Camera::Main() {
    for (Camera* camera : Global<Cameras>().enabled) {
        if (!camera->target) return camera;
    }
    return nullptr;
}

Vec2 Camera::PixelSize() const {
    return target ? Vec2(target->size) : Global<Screen>().size;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 seen = glm::conjugate(transform().Rotation()) * (world - transform().Position());
    return {Vec2(seen) / UnitsPerPixel() + PixelSize() * 0.5f, seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 seen((Vec2(screen) - PixelSize() * 0.5f) * UnitsPerPixel(), screen.z);
    return transform().Position() + transform().Rotation() * seen;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return {ScreenToWorldPoint({screen, 0}), transform().Forward()};
}

void Camera::Render() const {
    if (Renderer* renderer = Global<Cameras>().renderer.Get()) renderer->DrawToTexture(*this);
}

void Camera::OnEnable() {
    Global<Cameras>().enabled.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Global<Cameras>().enabled, this);
}

}  // namespace tanwick
