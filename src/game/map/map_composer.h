#pragma once

#include "engine/core/injection.h"
#include "game/foundation/lifecycle.h"

namespace tanwick {
class Container;
}

namespace tanwick::game {

class AnalyticService;
class BuildingModelBuilder;
class BuildingsSettings;
class ConnectionsService;
class EmptyTilesCreator;
class GameLevelService;
class GlobalResourceStorage;
class GoalInfoProvider;
class LevelSectorInfoProvider;
class Map;
class MapSectors;
class MapTileColorPainter;
class PlayStateDataLayer;
class PlayStateSerialization;
class QuestsService;
class UserResourceStorage;
class WorldHierarchyProvider;
struct LockedRegionBorderConfig;
struct MapBorderSnowConfig;
struct PlayStateData;

/// Makes a running level out of its file and the saved play state, and keeps its borders drawn and its state saved
/// from then on. Every service that starts later relies on a composed map.
class MapComposer final : public Owner,
                          public IManuallyInitializable,
                          public IManuallyTickable,
                          public IManuallyDisposable {
public:
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    /// Gives the tiles their colours, which the intro holds back.
    void OnCutSceneEnd();

private:
    /// A state that is not of this run of this level is cleared, and `needDataReload` set.
    PlayStateData GetPlayStateData(bool& needDataReload);
    void InitializeStorages(bool isDataReloaded, const PlayStateData& playState);
    void SetRocketTasks();
    void InitializeBuildings(const PlayStateData& playState);
    void DrawBorders();
    void OnTileOpen();
    void OnSectorOpen();

    Inject<Container> instantiator;
    Inject<EmptyTilesCreator> emptyTilesCreator;
    Inject<WorldHierarchyProvider> worldHierarchyProvider;
    Inject<BuildingsSettings> buildSettings;
    Inject<Map> map;
    Inject<GameLevelService> gameLevelService;
    Inject<GoalInfoProvider> goalInfoProvider;
    Inject<LevelSectorInfoProvider> levelSectorInfoProvider;
    Inject<BuildingModelBuilder> buildingModelBuilder;
    Inject<PlayStateDataLayer> playStateDataLayer;
    Inject<ConnectionsService> connectionsService;
    Inject<QuestsService> questsService;
    Inject<UserResourceStorage> userResourceStorage;
    Inject<AnalyticService> analyticService;
    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<MapSectors> mapSectors;
    Inject<MapTileColorPainter> mapTileColorPainter;
    Inject<PlayStateSerialization> playStateSerialization;
    Inject<MapBorderSnowConfig> mapBorderSnowConfig;
    Inject<LockedRegionBorderConfig> lockedRegionBorderConfig;
};

}  // namespace tanwick::game
