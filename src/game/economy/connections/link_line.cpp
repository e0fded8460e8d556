/*
 * Draws a link as strokes that face the camera: first a soft shadow, then the line of the base
 * class, then arrowheads that drift from the first position to the last. The shadow and the
 * arrowheads use just those two positions. The clock alone fixes the phase of the arrowheads, so
 * no state is kept between frames.
 */
#include "game/economy/connections/link_line.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/render/world_frame.h"

namespace tanwick::game {
namespace {

constexpr Color kShadowColor = Color::Rgb(0x1E3A5F, 0.25f);
constexpr float kShadowRadius = 0.11f;
constexpr float kShadowSoftness = 0.7f;
/// Close under the line, so that the two are read as one thing.
constexpr float kShadowDrop = 0.15f;

constexpr float kArrowSpacing = 0.87f;
constexpr float kArrowSpeed = 0.35f;
constexpr float kArrowSize = 0.13f;
constexpr float kArrowRadius = 0.042f;
/// An arrowhead grows over this distance from the start of the line, and shrinks over it towards the end.
constexpr float kArrowGrowth = 0.3f;

constexpr float kShortest = 0.001f;

/// A stroke that faces the camera.
WorldFrame::Spot Stroke(const WorldFrame& frame, Vec3 from, Vec3 to, float radius, Color color) {
    const Vec3 side = glm::cross(to - from, frame.Forward());
    // A stroke that runs straight along the view has a zero cross product, and normalising that
    // would give NaN, so the camera's up direction serves instead.
    const Vec3 across = (glm::length(side) > 0 ? glm::normalize(side) : frame.Up()) * radius;
    return {WorldFrame::Spot::kLine, from, to, glm::cross(frame.Forward(), across), across, color, color};
}

}  // namespace

void LinkLine::Draw(WorldFrame& frame) const {
    if (PositionCount() < 2) return;
    const Vec3 from = Positions().front();
    const Vec3 to = Positions().back();
    // DrawArrowheads divides by this length, so points that coincide must stop here.
    if (glm::distance(from, to) < kShortest) return;

    DrawShadow(frame, from, to);
    LineRenderer::Draw(frame);
    DrawArrowheads(frame, from, to);
}

void LinkLine::DrawShadow(WorldFrame& frame, Vec3 from, Vec3 to) {
    const Vec3 drop{kShadowDrop / 3, -kShadowDrop, 0};
    WorldFrame::Spot shadow = Stroke(frame, from + drop, to + drop, kShadowRadius, kShadowColor);
    shadow.layer = WorldFrame::Spot::kShadow;
    shadow.softness = kShadowSoftness;
    frame.AddSpot(shadow);
}

void LinkLine::DrawArrowheads(WorldFrame& frame, Vec3 from, Vec3 to) const {
    const float length = glm::distance(from, to);
    const Vec3 direction = (to - from) / length;
    const Vec3 across = glm::normalize(glm::cross(direction, frame.Forward()));
    // Points against the line as the camera sees it, so that adding and subtracting `across` gives
    // the two wings behind the tip.
    const Vec3 back = glm::cross(across, frame.Forward());
    // When the phase wraps from 0.87 to 0, each arrowhead has moved by exactly one spacing and
    // takes the place of the next, so no jump shows.
    const auto first = static_cast<float>(std::fmod(Time::Now() * kArrowSpeed, kArrowSpacing));

    for (float distance = first; distance < length; distance += kArrowSpacing) {
        // On a line of length 2 with a head at 0.2, the factor is 0.2 / 0.3, or about 0.67, and
        // the size about 0.087. The next head, at 1.07, has full size.
        const float size = kArrowSize * Clamp01(std::min(distance, length - distance) / kArrowGrowth);
        const Vec3 tip = from + direction * distance;
        for (const Vec3 wing : {back + across, back - across}) {
            frame.AddSpot(Stroke(frame, tip, tip + wing * size, kArrowRadius, EndColor()));
        }
    }
}

}  // namespace tanwick::game
