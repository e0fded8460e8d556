/*
 * Converts between world points and screen pixels, and keeps the shared list of enabled cameras.
 * The conversions start from the shown shot, so an override moves screen points along with the
 * picture.
 */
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
    // Puts in the height as given, free of the rounding in `Point`.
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

CameraShot Camera::Shown() const {
    return shotOverride ? *shotOverride : CameraShot{transform().Position(), transform().Rotation(), orthographicSize};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const CameraShot shot = Shown();
    const Vec3 seen = glm::conjugate(shot.rotation) * (world - shot.position);
    // With a size of 5 and a picture 1000 pixels high, a pixel is 0.01 units, so a point 1 unit
    // above the centre lands at y = 100 + 500 = 600.
    return {Vec2(seen) / UnitsPerPixel(shot) + PixelSize() * 0.5f, seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const CameraShot shot = Shown();
    const Vec3 seen((Vec2(screen) - PixelSize() * 0.5f) * UnitsPerPixel(shot), screen.z);
    return shot.position + shot.rotation * seen;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return {ScreenToWorldPoint({screen, 0}), Shown().rotation * Vec3(0, 0, 1)};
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
