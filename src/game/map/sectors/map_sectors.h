#pragma once

#include <vector>

#include "engine/core/event.h"
#include "game/foundation/lifecycle.h"
#include "game/map/hex/hex.h"

namespace tanwick::game {

class Map;

/// Knows the sector that the player works in, keeps the later ones locked, and marks the tiles that may be bought:
/// those of the current sector that touch an open tile.
class MapSectors final : public Owner, public IManuallyInitializable, public IManuallyDisposable {
public:
    explicit MapSectors(Map& map) : map(map) {}

    void Initialize() override;
    void Dispose() override;

    /// All sectors up to this one are unlocked.
    int Current() const { return current; }
    int MaxSector() const { return maxSector; }

    /// Once, while the map is composed.
    void InstantiateLocks(int lastUnlockedSector);
    /// Makes a sector current. Does nothing unless its lock is standing.
    void Unlock(int sector);
    /// The middle of a sector, moved onto it where the sector bends around its middle.
    FractionalHex GetSectorLockPosition(int sector) const;

    void InitializeTilesAllowOpenState();
    void AllowOpenNeighbours(Hex hex);

    Event<> CurrentSectorChanged;
    Event<> AllowOpenStateReinitialized;

private:
    struct SectorLock {
        int sector;
        FractionalHex hex;
    };

    void OnTileOpened(Hex hex) { AllowOpenNeighbours(hex); }

    Map& map;
    std::vector<SectorLock> sectorLocks;
    int current = 0;
    int maxSector = 0;
};

}  // namespace tanwick::game
