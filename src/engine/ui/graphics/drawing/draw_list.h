#pragma once

#include <utility>
#include <vector>

#include "engine/ui/graphics/drawing/atlas.h"
#include "engine/ui/graphics/drawing/painter.h"

namespace tanwick {

/// Turns the canvases into triangles. It only reads the scene, needs no GL, and allocates nothing in a frame that
/// shows nothing new.
class DrawList {
public:
    explicit DrawList(Atlas::ModelIcons modelIcons, int atlasSide = Atlas::kDefaultSide)
        : atlas(std::move(modelIcons), atlasSide) {}

    void Build();
    const Triangles& Result() const { return triangles; }
    /// What must be written to the texture before the result is drawn.
    std::vector<Atlas::Patch> TakePatches() { return atlas.TakePatches(); }

private:
    void PaintCanvases();

    Atlas atlas;
    Triangles triangles;
};

}  // namespace tanwick
