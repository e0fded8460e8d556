#include "engine/ui/graphics/drawing/draw_list.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"

namespace tanwick {

void DrawList::Build() {
    constexpr float kLowestDetail = 1.f / 16;
    PaintCanvases();
    // A full atlas holds mostly what is no longer shown. If one frame alone fills it, that frame gets coarser pictures.
    for (float detail = 1; atlas.Overflowed() && detail >= kLowestDetail; detail /= 2) {
        atlas.Clear(detail);
        PaintCanvases();
    }
}

void DrawList::PaintCanvases() {
    triangles.vertices.clear();
    triangles.indices.clear();
    const float canvasScale = Canvas::ScaleFactor();
    VisitGraphics([this, canvasScale](const Graphic& graphic, const RectTransform& rect, const Inherited& inherited) {
        if (inherited.alpha <= 0) return;
        Painter painter(triangles, atlas, rect.WorldMatrix(), {inherited.clip, Clamp01(inherited.alpha), canvasScale});
        graphic.Paint(painter, rect.LocalRect());
    });
}

}  // namespace tanwick
