#pragma once

#include "engine/render/drawable.h"

namespace tanwick {

/// A soft round shadow at its object's feet, which grows and turns with the object.
class BlobShadow : public Drawable {
public:
    explicit BlobShadow(float radius) : radius(radius) {}

    void Draw(WorldFrame& frame) const override;

private:
    float radius;
};

}  // namespace tanwick
