#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/core/injection.h"
#include "engine/core/owner.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class AnalyticService;
class GameLevelService;
class GlobalResourceStorage;
class GuideManager;
class HexTile;
class LevelSectorInfoProvider;
class Map;
class MapSectors;
class MapTileColorPainter;
class QuestsService;
class UIHierarchyProvider;

/// Buys a sector. The sector is open before the first wait; its fog lifts afterwards, in a wave that spreads from
/// the land that was unlocked before.
class TryUnlockSectorCommand final : public Owner {
public:
    struct SortedTileElement {
        /// The ring of the wave, from 0.
        int priority;
        HexTile* hexTile;
    };

    /// With `isForce` a wallet that cannot pay gives what it holds.
    Task<> Execute(int sector, bool isForce);

    /// Unlocks the tiles ring by ring, and answers them in that order. Those that the wave cannot reach over land
    /// form the last ring.
    static std::vector<SortedTileElement> UnlockInRings(const std::vector<HexTile*>& tiles, const Map& map);

private:
    void OpenSector(int sector);
    void UnlockSectorTiles(const std::vector<HexTile*>& tiles);
    Task<> ShowModule(int sectorInLevel);

    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<Map> map;
    Inject<MapSectors> mapSectors;
    Inject<LevelSectorInfoProvider> levelSectorInfoProvider;
    Inject<MapTileColorPainter> mapTileColorPainter;
    Inject<QuestsService> questsService;
    Inject<GuideManager> guideManager;
    Inject<GameLevelService> gameLevelService;
    Inject<AnalyticService> analyticService;
    Inject<UIHierarchyProvider> uiHierarchyProvider;
    Inject<SignalBus> signalBus;
};

}  // namespace tanwick::game
