/*
 * Turns the movement of the held fingers into an opposite shift of the object on each update.
 * While a finger has strayed, the shift also feeds a smoothed velocity; once no finger is left,
 * that velocity moves the object and decays.
 */
#include "engine/input/drag_to_pan.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace tanwick {
namespace {

/// The glide takes its speed from about this much of the drag's end.
constexpr float kSpeedMemorySeconds = 0.04f;
// In world units per second; a glide at or below it stops moving the object.
constexpr float kRestSpeed = 0.05f;

}  // namespace

void DragToPan::SetCamera(Camera& value) {
    camera = value;
}

void DragToPan::AddFinger(const Finger& finger) {
    StopGliding();
    // Compared by address, so a finger given twice does not weigh double in the average.
    if (std::ranges::find(fingers, &finger, &Ref<const Finger>::Get) == fingers.end()) fingers.emplace_back(finger);
}

void DragToPan::Update() {
    std::erase_if(fingers, [](const auto& finger) { return !finger; });
    const float delta = Time::UnscaledDelta();

    Vec3 move{0};
    if (!fingers.empty()) {
        move = DragOfThisFrame();
        // The tremble of a tap must not set the view gliding.
        const bool dragging = std::ranges::any_of(fingers, [](const auto& finger) { return finger->strayed; });
        if (dragging && delta > 0) {
            // Smooths alike at any frame rate: a frame of 0.04 seconds keeps about 37% of the old
            // velocity and takes 63% from this frame.
            velocity = glm::mix(move / delta, velocity, std::exp(-delta / kSpeedMemorySeconds));
        }
    } else if (glm::length(velocity) > kRestSpeed) {
        velocity *= std::exp(-friction * delta);
        move = velocity * delta;
    }
    if (move == Vec3(0)) return;
    transform().SetPosition(transform().Position() + move);
    Moved.Raise();
}

Vec3 DragToPan::DragOfThisFrame() const {
    const Camera* view = camera ? camera.Get() : Camera::Main();
    if (!view) return Vec3(0);

    Vec2 before{0};
    Vec2 now{0};
    for (const auto& finger : fingers) {
        before += finger->lastPosition;
        now += finger->position;
    }
    const auto count = static_cast<float>(fingers.size());
    const auto from = view->ScreenPointToRay(before / count).AtHeight();
    const auto to = view->ScreenPointToRay(now / count).AtHeight();
    // If the ground point under the fingers goes from x 2 to x 5, the object moves by -3, which
    // brings the first point back under them. A ray that gives no point means no movement.
    return from && to ? Vec3(from->x - to->x, 0, from->z - to->z) : Vec3(0);
}

}  // namespace tanwick
