#pragma once

#include "game/hud/pointers/edge_pointer.h"

namespace tanwick::game {

class DragCamera;
class SectorLockUI;

/// Points at the lock of the sector that can be bought next.
class NewSectorPointer final : public EdgePointer {
public:
    /// `object` belongs in a safe area.
    static NewSectorPointer& Build(GameObject& object);

    void RegisterBuilding(SectorLockUI& lock);
    void UnregisterBuilding();

private:
    void Update() override;
    void ReturnToMarker() override;

    Inject<DragCamera> dragCamera;
    Ref<SectorLockUI> sectorLock;
    /// In pixels.
    Vec2 offsetFromSectorCenter{0, 0.3f};
};

}  // namespace tanwick::game
