#pragma once

#include <bitset>
#include <string_view>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "game/map/hex/hex.h"

namespace tanwick {
struct Model;
}

namespace tanwick::game {

/// Six edges of a tile, each shown or hidden; edge i faces neighbour i. A large map has thousands of them, so they
/// are one model drawn up to six times rather than objects of their own.
class TileBorder final : public Drawable {
public:
    /// The model is that of edge 0, on the right of the tile.
    explicit TileBorder(std::string_view modelName, Material::Kind kind = Material::Kind::Lit);

    bool EdgeShown(int direction) const { return edges.test(direction); }
    void ShowEdge(int direction, bool shown) { edges.set(direction, shown); }

    void Draw(WorldFrame& frame) const override;

private:
    const Model& model;
    Material material;
    std::bitset<Hex::kSides> edges;
};

}  // namespace tanwick::game
