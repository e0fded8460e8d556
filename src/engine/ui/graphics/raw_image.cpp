/*
 * Draws a render texture over the full rectangle in the graphic's shown colour, provided the atlas
 * returns a place for it.
 */
#include "engine/ui/graphics/raw_image.h"

#include <optional>

#include "engine/ui/graphics/drawing/atlas.h"
#include "engine/ui/graphics/drawing/painter.h"

namespace tanwick {

void RawImage::Paint(Painter& painter, const Rect& rect) const {
    if (!texture || !painter.Sees(rect)) return;
    if (const std::optional<Rect> uv = painter.Pictures().Place(texture)) painter.Quad(rect, *uv, ShownColor());
}

}  // namespace tanwick
