#pragma once

#include "engine/render/effects/line_renderer.h"

namespace tanwick::game {

/// The look of a link and of the drag that makes one: a line between two points, with a shadow on the ground and
/// arrowheads that drift towards its end.
class LinkLine final : public LineRenderer {
public:
    LinkLine() : LineRenderer(kWidth) {}

    void Draw(WorldFrame& frame) const override;

private:
    static constexpr float kWidth = 0.12f;

    static void DrawShadow(WorldFrame& frame, Vec3 from, Vec3 to);
    void DrawArrowheads(WorldFrame& frame, Vec3 from, Vec3 to) const;
};

}  // namespace tanwick::game
