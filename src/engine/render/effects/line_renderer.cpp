/*
 * Draws each pair of neighbouring points as one stroke, with colours blended by the number of the
 * point, not by length.
 */
#include "engine/render/effects/line_renderer.h"

#include <glm/geometric.hpp>

#include "engine/render/world_frame.h"

namespace tanwick {

void LineRenderer::Draw(WorldFrame& frame) const {
    const auto colorAt = [this](int point) {
        return Lerp(startColor, endColor, static_cast<float>(point) / static_cast<float>(PositionCount() - 1));
    };
    // With fewer than two points nothing is drawn, and `colorAt` does not divide by zero.
    for (int end = 1; end < PositionCount(); ++end) {
        const Vec3 from = positions[end - 1];
        const Vec3 to = positions[end];
        // The stroke faces the camera, so that it is equally wide in every direction.
        const Vec3 side = glm::cross(to - from, frame.Forward());
        // A stretch that runs straight at the camera has no side to normalize.
        const Vec3 across = (glm::length(side) > 0 ? glm::normalize(side) : frame.Up()) * (width / 2);
        const Vec3 along = glm::cross(frame.Forward(), across);
        frame.AddSpot({WorldFrame::Spot::kLine, from, to, along, across, colorAt(end - 1), colorAt(end)});
    }
}

}  // namespace tanwick
