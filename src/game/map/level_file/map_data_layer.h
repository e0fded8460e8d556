#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "game/map/level_file/map_data.h"

namespace tanwick::game {

/// A level file in memory. Reading one that is unusable throws an `AssetError` that names it and says why.
class MapDataLayer {
public:
    /// Within the assets, without the extension.
    static std::string Path(std::string_view filename);
    static MapData DeserializeMapData(std::string_view filename);
    [[noreturn]] static void Refuse(std::string_view filename, std::string_view reason);

    MapDataLayer& Load(std::string_view filename);
    /// Everything keeps the order of the file.
    MapData GetData() const;

    // For a tool that makes levels.

    static std::string RelativePath(std::string_view filename);
    static std::string AssetsPath(std::string_view filename);
    static std::filesystem::path FullPath(std::string_view filename);
    static bool FileExists(std::string_view filename);

    /// Closed, and in no sector.
    MapDataLayer& SetTiles(const std::vector<Hex>& positions);
    MapDataLayer& SetOpenTile(Hex position, bool isOpen);
    MapDataLayer& SetSector(Hex position, int sector);

    /// And their extra records.
    void ClearBuildings();
    void AddBuilding(Hex position, std::string resourceType);
    void AddWarehouse(Hex position, MapData::Items resourcesOnInit);
    void AddQuest(Hex position, MapData::Items tasks, MapData::Items awards, int lockBySector,
                  int openHexesCountAfterUnlockSector, int repeatOpenHexesCount, float repeatInterval);
    void AddGoal(Hex position);
    void AddMountains(Hex position, int numberMountains, float size, float rotation);

private:
    OrderedMap<Hex, MapData::TileData> tiles;
    std::vector<MapData::BuildingData> buildings;
    std::vector<MapData::WarehouseData> warehousesData;
    std::vector<MapData::QuestData> questsData;
    std::vector<MapData::GoalData> goalsData;
    std::vector<MapData::MountainsData> mountainsData;
};

}  // namespace tanwick::game
