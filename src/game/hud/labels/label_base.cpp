/*
 * Turns a label's corner into an offset from the hex centre, taking the six corners from the
 * layout and the two sides as the midpoint of their neighbouring corners.
 */
#include "game/hud/labels/label_base.h"

#include <stdexcept>

#include "game/map/hex/layout.h"

namespace tanwick::game {

Vec3 CornerOffset(const Layout& layout, CornerEnum corner) {
    using enum CornerEnum;
    if (corner == Center) return Vec3(0);
    if (corner == Right) return (CornerOffset(layout, TopRight) + CornerOffset(layout, BottomRight)) / 2.f;
    if (corner == Left) return (CornerOffset(layout, TopLeft) + CornerOffset(layout, BottomLeft)) / 2.f;
    if (corner < TopRight || corner > Top) throw std::out_of_range("corner");
    const Vec2 offset = layout.HexCornerOffset(static_cast<int>(corner));
    // The layout's y becomes z, so the offset lies on the ground.
    return {offset.x, 0, offset.y};
}

}  // namespace tanwick::game
