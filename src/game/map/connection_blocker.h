#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace tanwick::game {

/// The shape on a closed tile or a building that the line of a link cannot cross.
class ConnectionBlocker final : public Component {
public:
    static constexpr LayerMask kLayer = 1;
    /// Both are less than half the distance between neighbours, so a line along the edge of a hex passes.
    static constexpr float kTileRadius = 0.8f;
    static constexpr float kBuildingRadius = 0.5f;

    /// Each adds a child with a blocker that is on.
    static ConnectionBlocker& AddToTile(GameObject& tile) { return Add(tile, kTileRadius, true); }
    static ConnectionBlocker& AddToBuilding(GameObject& building) { return Add(building, kBuildingRadius, false); }

    ConnectionBlocker(Collider& collider, bool isTile) : collider(collider), isTile(isTile) {}

    bool On() const { return collider.Enabled(); }
    void SetOn(bool on) { collider.SetEnabled(on); }
    bool IsTile() const { return isTile; }
    Collider& Shape() const { return collider; }

private:
    static ConnectionBlocker& Add(GameObject& parent, float radius, bool isTile);

    Collider& collider;
    bool isTile;
};

}  // namespace tanwick::game
