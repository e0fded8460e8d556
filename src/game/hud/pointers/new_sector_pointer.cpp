/*
 * Each update points the pin at the registered sector lock, and a tap moves the camera to that
 * lock's hex. Without a lock both do nothing.
 */
#include "game/hud/pointers/new_sector_pointer.h"

#include "game/hud/labels/prices/sector_lock_ui.h"
#include "game/map/camera/drag_camera.h"

namespace tanwick::game {

NewSectorPointer& NewSectorPointer::Build(GameObject& object) {
    object.SetName("NewSectorPointer");
    auto& pointer = object.AddComponent<NewSectorPointer>();
    pointer.AddParts("icons/lock");
    return pointer;
}

void NewSectorPointer::RegisterBuilding(SectorLockUI& lock) {
    sectorLock = lock;
}

void NewSectorPointer::UnregisterBuilding() {
    // Update no longer touches the pin once the lock is gone, so it has to be hidden here.
    Hide();
    sectorLock = nullptr;
}

void NewSectorPointer::Update() {
    if (sectorLock) PointAt(Vec2(sectorLock->transform().Position()) - offsetFromSectorCenter);
}

void NewSectorPointer::ReturnToMarker() {
    if (sectorLock) dragCamera->MoveCameraToHex(sectorLock->Hex(), timeReturn);
}

}  // namespace tanwick::game
