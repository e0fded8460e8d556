#pragma once

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/rect_transform.h"

namespace tanwick::game {

/// A pin at the edge of the view that points at something out of sight, and takes the camera there when tapped.
class EdgePointer : public Component {
protected:
    /// The pin is hidden at first.
    void AddParts(Sprite picture);
    /// Shows the pin as near to a screen point as the margins allow, or hides it when the point is within them.
    void PointAt(Vec2 target);
    void Hide();
    virtual void ReturnToMarker() = 0;

    Seconds timeReturn = 0.7s;

private:
    /// From the edges of the safe area, in canvas units. Above and below it keeps the pin clear of the HUD.
    Margins offset{15, 320, 15, 540};
    Ref<GameObject> arrow;
    /// Turns about its tip.
    RectTransform* pointerBg = nullptr;
    RectTransform* icon = nullptr;
};

}  // namespace tanwick::game
