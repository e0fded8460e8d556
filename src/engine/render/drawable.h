#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/component.h"

namespace tanwick {

class WorldFrame;

/// A component that is seen in the world while it is enabled. It costs nothing in a frame that is not drawn.
class Drawable : public Component {
public:
    virtual void Draw(WorldFrame& frame) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t place = 0;
};

/// The enabled drawables, in no particular order. Reached with `Global`.
struct Drawables {
    std::vector<Drawable*> enabled;
};

}  // namespace tanwick
