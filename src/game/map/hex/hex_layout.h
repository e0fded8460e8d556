#pragma once

#include "engine/scene/component.h"
#include "game/map/hex/layout.h"

namespace tanwick::game {

/// Anything that stands on a hex.
class IHexLayoutable {
public:
    virtual ~IHexLayoutable() = default;

    /// The hex as (q, r).
    virtual Vec2Int CubePosition() const = 0;
    virtual void SetCubePosition(Vec2Int position) = 0;
    virtual Transform& transform() const = 0;
    virtual GameObject& gameObject() const = 0;
};

/// A component with a place on the grid and nothing else. Tiles, buildings and props derive from it.
class HexLayoutable : public Component, public virtual IHexLayoutable {
public:
    Vec2Int CubePosition() const final { return cubePosition; }
    void SetCubePosition(Vec2Int position) final { cubePosition = position; }
    Transform& transform() const final { return Component::transform(); }
    GameObject& gameObject() const final { return Component::gameObject(); }

private:
    Vec2Int cubePosition{0, 0};
};

/// The root of the grid: puts the objects below it at the centres of their hexes.
class HexLayout final : public Component {
public:
    game::Layout Layout() const { return layout; }

    Vec3 GetTilePosition(const IHexLayoutable& tile) const { return layout.HexToPixel3(Hex(tile.CubePosition())); }
    void SetTilePosition(const IHexLayoutable& tile) const;
    /// Inactive objects too.
    void LayoutChildren() const;

private:
    game::Layout layout;
};

}  // namespace tanwick::game
