/*
 * Builds a playable level in one pass and then keeps it in step with play. The saved state is
 * taken or cleared first, then the level file is loaded, the map is filled, and the saved tiles,
 * links, stocks and mountains are laid over it. Borders and visibility by sector follow, and state
 * saving starts last, so that it records a finished level. After that, events from tiles and
 * sectors redraw the borders, while Tick just passes control on to the saving. Dispose drops the
 * subscriptions that DrawBorders made.
 */
#include "game/map/map_composer.h"

#include <algorithm>
#include <string_view>

#include "engine/inject/container.h"
#include "game/economy/buildings/building_model_builder.h"
#include "game/economy/quests/quests_service.h"
#include "game/economy/rocket/goal_building.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/map/borders/empty_tiles_creator.h"
#include "game/map/borders/hex_border_config.h"
#include "game/map/borders/map_borders.h"
#include "game/map/level_file/map_serializator.h"
#include "game/map/map.h"
#include "game/map/play_state/play_state_data_layer.h"
#include "game/map/play_state/play_state_restore.h"
#include "game/map/play_state/play_state_serialization.h"
#include "game/map/sectors/level_sector_info_provider.h"
#include "game/map/sectors/map_sectors.h"
#include "game/map/tiles/hex_tile.h"
#include "game/map/tiles/map_tile_color_painter.h"
#include "game/progression/goals/goal_info_provider.h"
#include "game/progression/goals/goal_serializer.h"
#include "game/sdk/analytics/analytic_service.h"

namespace tanwick::game {
namespace {

StoragePtr CreateWallet(const ResourceStorage::Factory& storageFactory, std::string_view currency, int amount) {
    StoragePtr storage = storageFactory.Create(currency, false, ResourceStorage::kNoLimit, true);
    storage->SetDebugChanges(false);
    // A negative amount counts as nothing: -5 leaves the wallet empty, while 40 puts 40 in it.
    storage->Add(std::max(amount, 0));
    return storage;
}

}  // namespace

// Each step relies on those before it.
void MapComposer::Initialize() {
    bool isDataReloaded = false;
    const PlayStateData playState = GetPlayStateData(isDataReloaded);

    MapSerializator(*instantiator, emptyTilesCreator->NotEmptyTileTemplate(), *worldHierarchyProvider, *buildSettings)
        .Load(gameLevelService->CurrentLevelFilename());
    InitializeStorages(isDataReloaded, playState);
    map->InitializeTileAndBuildings();
    // The highest sector is known only once the map is filled, so the demand for prices up to it
    // cannot come sooner.
    levelSectorInfoProvider->RequireSectors(map->HighestSector());
    SetRocketTasks();
    InitializeBuildings(playState);

    PlayStateRestore::LoadOpenTiles(playState, *map);
    PlayStateRestore::LoadConnections(playState, *map, *connectionsService);
    PlayStateRestore::LoadBuildings(playState, *map);
    // An active object is what makes a building exist, so they are switched on here, and hiding by
    // sector comes later. This must run before LoadMountains, which switches off the mountains
    // saved as inactive and would otherwise be undone.
    for (const IHexBuilding* building : map->GetAllBuildings()) building->gameObject().SetActive(true);
    // A cleared state holds sector 0, which LoadSector would clamp to 1 with a warning. A fresh
    // start goes straight to 1 and keeps the log quiet.
    const int currentSector = isDataReloaded ? 1 : PlayStateRestore::LoadSector(playState, *map);
    questsService->Prepare(currentSector, playState);
    PlayStateRestore::LoadMountains(playState, *map);

    emptyTilesCreator->Create();
    worldHierarchyProvider->hexLayout->LayoutChildren();
    mapSectors->Initialize();
    mapSectors->InstantiateLocks(currentSector);
    // The tile listeners are attached in here, after the saved tiles were opened, so restoring
    // them does not call OnTileOpen.
    DrawBorders();

    map->SetBuildingsBySectors();
    map->SetBuildingsVisibilityBySector(mapSectors->Current());
    map->InitializeBuildingsOpenState();
    mapSectors->InitializeTilesAllowOpenState();
    // Rebuilds the saved state from the map and writes it at once, so an earlier call would
    // overwrite the save with a half-restored level.
    playStateSerialization->Initialize();
}

void MapComposer::Tick() {
    playStateSerialization->Tick();
}

void MapComposer::Dispose() {
    mapSectors->CurrentSectorChanged.Unsubscribe(this);
    for (const auto& [hex, tile] : map->Tiles()) tile->OnHexOpen.Unsubscribe(this);
    playStateSerialization->Dispose();
}

void MapComposer::OnCutSceneEnd() {
    for (const auto& [hex, tile] : map->Tiles()) mapTileColorPainter->SetTileMaterial(*tile);
    MapBorders::UpdateOpenTilesBorders(map->Tiles());
}

PlayStateData MapComposer::GetPlayStateData(bool& needDataReload) {
    // This is a reference into the data layer, so Clear below also changes what it shows, and its
    // GUID has to be read before that. An absent GUID compares unequal to the current one, so a
    // first start also counts as a reload.
    const PlayStateData& saved = playStateDataLayer->Load().GetData();
    needDataReload = saved.levelGuid != gameLevelService->CurrentLevelGuid() || gameLevelService->BeginsAnew();
    if (!needDataReload) return saved;
    Log::Info("[PlayState] Another level serialization data. Clear data");
    // The saved goals do not name their level, so they go with its play state.
    if (saved.levelGuid) GoalSerializer().Reset();
    return playStateDataLayer->Clear().GetData();
}

void MapComposer::InitializeStorages(bool isDataReloaded, const PlayStateData& playState) {
    using namespace Constants::ResourceConstant;
    const auto& storageFactory = instantiator->Resolve<ResourceStorage::Factory>();
    // Clear leaves the coins at 0, so a fresh level takes its starting sum from the level data.
    // Crystals and stars survive Clear and come from the play state either way.
    const int money = isDataReloaded ? gameLevelService->CurrentLevelData().moneyOnStart : playState.moneyAmount;
    const StoragePtr coins = CreateWallet(storageFactory, CoinGuid, money);
    const StoragePtr crystals = CreateWallet(storageFactory, CrystalGuid, playState.keysAmount);
    const StoragePtr stars = CreateWallet(storageFactory, StarGuid, playState.starAmount);
    userResourceStorage->Init(coins, crystals, stars);
    analyticService->InitializeResourceAnalytics(isDataReloaded, coins->Count(), *globalResourceStorage);
}

void MapComposer::SetRocketTasks() {
    // FindRocket gives the first goal, so with two of them the second would get no tasks.
    if (std::ranges::count(map->GetAllBuildings(), BuildingTypes::Goal, &IHexBuilding::Kind) != 1) {
        MapDataLayer::Refuse(gameLevelService->CurrentLevelFilename(), "a level must have exactly one rocket");
    }
    map->FindRocket()->SetTasks(goalInfoProvider->CurrentLevelRocketGoals());
}

void MapComposer::InitializeBuildings(const PlayStateData& playState) {
    for (IHexBuilding* building : map->GetAllBuildings()) {
        buildingModelBuilder->Setup(building->InitializeModel(playState), *building);
    }
}

void MapComposer::DrawBorders() {
    const MapBorders::Tiles& tiles = map->Tiles();
    for (const auto& [hex, tile] : tiles) tile->OnHexOpen.Subscribe(this, &MapComposer::OnTileOpen);
    MapBorders::UpdateBorders(tiles);
    MapBorders::UpdateMapBorderSnow(tiles, *mapBorderSnowConfig, *worldHierarchyProvider->hexLayout);
    MapBorders::UpdateMapRegionSnow(tiles, *lockedRegionBorderConfig, *worldHierarchyProvider->hexLayout);
    mapSectors->CurrentSectorChanged.Subscribe(this, &MapComposer::OnSectorOpen);
}

void MapComposer::OnTileOpen() {
    MapBorders::UpdateOpenTilesBorders(map->Tiles());
}

void MapComposer::OnSectorOpen() {
    MapBorders::UpdateBorders(map->Tiles());
}

}  // namespace tanwick::game
