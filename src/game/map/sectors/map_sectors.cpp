/*
 * Keeps the number of the current sector, a lock for each later sector and the buyable flag on
 * tiles. InstantiateLocks sets the current sector first and builds the locks and the tiles' fog
 * from it, and Unlock later moves it on. An opened tile reaches AllowOpenNeighbours through the
 * map's Opened event, so the buyable area grows tile by tile. A lock that becomes affordable is
 * handed to the HUD pointer, and Unlock takes the pointer away again.
 */
#include "game/map/sectors/map_sectors.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/camera.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/hud/labels/prices/sector_lock_ui.h"
#include "game/hud/layout/hud_provider.h"
#include "game/hud/pointers/new_sector_pointer.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/map.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {
namespace {

// Halfway between the two extremes, not the average: values -2, 1 and 3 give 0.5. The list must
// not be empty, as minmax needs at least one element.
double MiddleOf(const std::vector<Hex>& hexes, int Hex::* axis) {
    const auto [lowest, highest] = std::ranges::minmax(hexes, {}, axis);
    return (highest.*axis - lowest.*axis) * 0.5 + lowest.*axis;
}

}  // namespace

void MapSectors::Initialize() {
    map.Opened.Subscribe(this, &MapSectors::OnTileOpened);
}

void MapSectors::Tick() {
    const Layout layout = worldHierarchyProvider->hexLayout->Layout();
    for (const SectorLockUI* lock : sectorLocks) {
        // The lock lives in screen space, so its place is worked out anew from its hex whenever
        // the camera may have moved.
        lock->transform().SetPosition(dragCamera->MainCamera().WorldToScreenPoint(layout.HexToPixel3(lock->Hex())));
        lock->transform().SetLocalScale(dragCamera->MarkerScale());
    }
}

void MapSectors::Dispose() {
    map.Opened.Unsubscribe(this);
}

void MapSectors::InstantiateLocks(int lastUnlockedSector) {
    // Set before the loops, which both compare with it: with 2 unlocked and 5 the highest, locks
    // rise for 3, 4 and 5, and tiles of sectors 1 and 2 start without fog.
    current = lastUnlockedSector;
    maxSector = map.HighestSector();
    sectorLocks.clear();
    for (int sector = current + 1; sector <= maxSector; ++sector) InstantiateLock(sector);
    for (const auto& [hex, tile] : map.Tiles()) tile->Init(tile->Sector() > current);
}

void MapSectors::Unlock(int sector) {
    SectorLockUI* lock = GetSectorLocks(sector);
    if (!lock) return;
    // It hears the wallet until the frame ends, and must not take the pointer back.
    lock->OnAvailableToBuy.Unsubscribe(this);
    lock->gameObject().Destroy();
    std::erase(sectorLocks, lock);
    // Changed before the event is raised, so that listeners who ask for the current sector get the
    // new one.
    current = sector;
    CurrentSectorChanged.Raise();
    SectorPointer().UnregisterBuilding();
}

SectorLockUI* MapSectors::GetSectorLocks(int sector) const {
    const auto found = std::ranges::find(sectorLocks, sector, &SectorLockUI::Sector);
    return found == sectorLocks.end() ? nullptr : *found;
}

FractionalHex MapSectors::GetSectorLockPosition(int sector) const {
    std::vector<Hex> hexes;
    for (const auto& [hex, tile] : map.Tiles()) {
        if (tile->Sector() == sector) hexes.push_back(hex);
    }
    if (hexes.empty()) throw std::runtime_error(fmt::format("Sector {} has no tile", sector));

    const FractionalHex centre(MiddleOf(hexes, &Hex::q), MiddleOf(hexes, &Hex::r));
    const Hex nearest = centre.HexRound();
    if (std::ranges::count(hexes, nearest) > 0) return centre;

    // The centre lies off the sector, so it is pulled along its row towards the sector's own tiles
    // there. The centre counts as one entry: q 2 with row tiles at 4 and 6 gives 12 / 3 = 4. A row
    // without such tiles leaves the centre as it was.
    double sum = centre.q;
    int count = 1;
    for (const Hex hex : hexes) {
        if (hex.r != nearest.r) continue;
        sum += hex.q;
        ++count;
    }
    return {sum / count, centre.r};
}

void MapSectors::InitializeTilesAllowOpenState() {
    for (const auto& [hex, tile] : map.Tiles()) {
        if (tile->Open()) AllowOpenNeighbours(hex);
    }
    AllowOpenStateReinitialized.Raise();
}

void MapSectors::AllowOpenNeighbours(Hex hex) {
    for (const Hex neighbour : hex.Neighbours()) {
        HexTile* tile = map.FindTile(neighbour);
        if (tile && !tile->Open() && tile->Sector() == current) tile->SetAllowOpen(true);
    }
}

void MapSectors::InstantiateLock(int sector) {
    SectorLockUI& lock = sectorLockFactory->Create(sector);
    lock.SetHex(GetSectorLockPosition(sector));
    sectorLocks.push_back(&lock);
    // Subscribed before Initialize, so that an event raised during it is already heard.
    lock.OnAvailableToBuy.Subscribe(this, &MapSectors::OnAvailableToBuy);
    lock.Initialize();
}

NewSectorPointer& MapSectors::SectorPointer() const {
    return *uiHierarchyProvider->backHudProvider->newSectorPointer;
}

void MapSectors::OnAvailableToBuy(SectorLockUI& lock) {
    SectorPointer().RegisterBuilding(lock);
}

}  // namespace tanwick::game
