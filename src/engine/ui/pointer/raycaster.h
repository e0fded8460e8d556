#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace tanwick {

/// One finger, or the mouse, as the interface sees it. Points are screen pixels.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
};

struct RaycastHit {
    GameObject* object;
    /// The place in the drawing order of the whole interface; the highest is in front.
    int depth;
};

/// Finds the graphics under a point, among those on and below its object that no raycaster further down holds.
/// While it is switched off they neither answer nor block.
class Raycaster : public Component {
public:
    /// Appends to `hits`, which may already hold those of other raycasters.
    virtual void Raycast(const PointerEvent& pointer, std::vector<RaycastHit>& hits);

    void OnEnable() override;
    void OnDisable() override;
};

/// The object that a touch at that point would land on, or null.
GameObject* RaycastInterface(Vec2 point);

}  // namespace tanwick
