#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tanwick {

class Painter;

/// Something that fills its object's rectangle on a canvas. While it is a raycast target it takes touches, also
/// at alpha 0. A bare `Graphic` draws nothing and only does that. An object has one graphic at most.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// Multiplies the colour without changing it: for the pressed or disabled look of a control.
    Color Tint() const { return tint; }

    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// Adds what is seen of the graphic in `rect`, which is in the object's own space.
    virtual void Paint(Painter& /*painter*/, const Rect& /*rect*/) const {}

    void OnEnable() override;
    void OnDisable() override;

protected:
    Color ShownColor() const { return color * tint; }
    /// Tells the layout that the preferred size may have changed.
    void RequestLayout() const;

private:
    Color color;
    Color tint;
    bool raycastTarget = true;
};

}  // namespace tanwick
