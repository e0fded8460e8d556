#include "game/map/sectors/map_sectors.h"

#include <algorithm>
#include <stdexcept>

#include "game/map/map.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {
namespace {

double MiddleOf(const std::vector<Hex>& hexes, int Hex::* axis) {
    const auto [lowest, highest] = std::ranges::minmax(hexes, {}, axis);
    return (highest.*axis - lowest.*axis) * 0.5 + lowest.*axis;
}

}  // namespace

void MapSectors::Initialize() {
    map.Opened.Subscribe(this, &MapSectors::OnTileOpened);
}

void MapSectors::Dispose() {
    map.Opened.Unsubscribe(this);
}

void MapSectors::InstantiateLocks(int lastUnlockedSector) {
    current = lastUnlockedSector;
    maxSector = map.HighestSector();
    sectorLocks.clear();
    for (int sector = current + 1; sector <= maxSector; ++sector) {
        sectorLocks.push_back({sector, GetSectorLockPosition(sector)});
    }
    for (const auto& [hex, tile] : map.Tiles()) tile->Init(tile->Sector() > current);
}

void MapSectors::Unlock(int sector) {
    const auto lock = std::ranges::find(sectorLocks, sector, &SectorLock::sector);
    if (lock == sectorLocks.end()) return;
    sectorLocks.erase(lock);
    current = sector;
    CurrentSectorChanged.Raise();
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

}  // namespace tanwick::game
