#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/layout/layout.h"

namespace tanwick {

class Material;

/// The way in which an image grows with its fill amount. The radial ones start at the top.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// Shows a sprite multiplied by the colour, or a plain rectangle when it has none.
class Image : public Graphic, public LayoutSource {
public:
    explicit Image(Sprite sprite = {}, Color color = {}) : sprite(sprite) { SetColor(color); }

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value);

    /// Fits the picture into the middle of the rectangle instead of stretching it.
    void SetPreserveAspect(bool value) { preserveAspect = value; }

    /// Nine-slices the picture so that its widest border (`Sprite::Border`) is `size` canvas units. Corners shrink,
    /// keeping their shape, in a rectangle too small for them. Empty draws the picture whole.
    void SetCornerSize(std::optional<float> size);

    /// From 0 to 1. A whole picture is cut off at the fill; a sliced one gets shorter and keeps its round ends.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }
    void SetFillMethod(FillMethod value) { fillMethod = value; }

    void SetGrayscale(bool value) { grayscale = value; }

    /// The material's "_StartX", "_StartY", "_EndX" and "_EndY" are the corners of a hole, in screen pixels.
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }

    /// A whole picture prefers its natural size; a sliced one asks for nothing.
    LayoutSize Measure(Axis axis) const override;
    void Paint(Painter& painter, const Rect& rect) const override;

private:
    void PaintWhole(Painter& painter, const Rect& rect, Color shown) const;
    void PaintSliced(Painter& painter, const Rect& rect, Color shown) const;
    void PaintFilled(Painter& painter, const Rect& rect, const Rect& uv, Color shown) const;

    Sprite sprite;
    std::shared_ptr<Material> material;
    std::optional<float> cornerSize;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::LeftToRight;
    bool preserveAspect = false;
    bool grayscale = false;
};

}  // namespace tanwick
