#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/inject/hooks.h"
#include "game/foundation/lifecycle.h"
#include "game/map/hex/hex.h"

namespace tanwick::game {

class DragCamera;
class Map;
class NewSectorPointer;
class SectorLockUI;
class UIHierarchyProvider;
class WorldHierarchyProvider;

/// Knows the sector that the player works in, keeps the later ones locked, and marks the tiles that may be bought:
/// those of the current sector that touch an open tile.
class MapSectors final : public Owner,
                         public IManuallyInitializable,
                         public IManuallyTickable,
                         public IManuallyDisposable {
public:
    explicit MapSectors(Map& map) : map(map) {}

    void Initialize() override;
    /// Keeps the locks over their sectors.
    void Tick() override;
    void Dispose() override;

    /// All sectors up to this one are unlocked.
    int Current() const { return current; }
    int MaxSector() const { return maxSector; }

    /// Once, while the map is composed.
    void InstantiateLocks(int lastUnlockedSector);
    /// Makes a sector current. Does nothing unless its lock is standing.
    void Unlock(int sector);
    /// Null for a sector that is not locked.
    SectorLockUI* GetSectorLocks(int sector) const;
    /// The middle of a sector, moved onto it where the sector bends around its middle.
    FractionalHex GetSectorLockPosition(int sector) const;

    void InitializeTilesAllowOpenState();
    void AllowOpenNeighbours(Hex hex);

    Event<> CurrentSectorChanged;
    Event<> AllowOpenStateReinitialized;

private:
    void InstantiateLock(int sector);
    NewSectorPointer& SectorPointer() const;
    void OnAvailableToBuy(SectorLockUI& lock);
    void OnTileOpened(Hex hex) { AllowOpenNeighbours(hex); }

    Map& map;
    Inject<Factory<SectorLockUI&, int>> sectorLockFactory;
    Inject<DragCamera> dragCamera;
    Inject<UIHierarchyProvider> uiHierarchyProvider;
    Inject<WorldHierarchyProvider> worldHierarchyProvider;
    std::vector<SectorLockUI*> sectorLocks;
    int current = 0;
    int maxSector = 0;
};

}  // namespace tanwick::game
