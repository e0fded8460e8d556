#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/game_object.h"
#include "game/map/level_file/map_data_layer.h"

namespace tanwick {
class Container;
}

namespace tanwick::game {

class BuildingsSettings;
class HexTile;
class IHexLayoutable;
class WorldHierarchyProvider;

/// Turns a level file into tiles and buildings under the roots of the world, in the file's order. The layout puts
/// them in their places later. A file that is unusable throws an `AssetError` before any object is made.
template <class DataLayer>
class BaseMapSerializator {
public:
    BaseMapSerializator(Template<HexTile> tileTemplate, WorldHierarchyProvider& worldHierarchyProvider,
                        const BuildingsSettings& buildingsSettings)
        : worldHierarchyProvider(worldHierarchyProvider),
          tileTemplate(std::move(tileTemplate)),
          buildingsSettings(buildingsSettings) {}
    virtual ~BaseMapSerializator() = default;

    void Load(std::string_view level);
    void ClearMap();

    void InstantiateTile(const MapData::TileData& tileData);
    GameObject& InstantiateTile(int q, int r, bool open, int sector);

    // Each applies the first record at the building's hex, if there is one.
    static void ParseWarehouse(const MapData& mapData, IHexLayoutable& building);
    static void ParseQuest(const MapData& mapData, const MapData::BuildingData& buildingData, IHexLayoutable& building);
    static void ParseMountains(const MapData& mapData, const MapData::BuildingData& buildingData,
                               IHexLayoutable& building);

protected:
    virtual HexTile& InstantiateTileTemplate(const Template<HexTile>& original, GameObject& parent) = 0;
    virtual IHexLayoutable& InstantiateBuilding(const MapData::BuildingData& buildingData) = 0;

    WorldHierarchyProvider& worldHierarchyProvider;
    Template<HexTile> tileTemplate;
    const BuildingsSettings& buildingsSettings;
    DataLayer mapDataLayer;
};

extern template class BaseMapSerializator<MapDataLayer>;

/// The game's loader. What it makes is injected, and the buildings are left inactive.
class MapSerializator final : public BaseMapSerializator<MapDataLayer> {
public:
    MapSerializator(Container& instantiator, Template<HexTile> tileTemplate,
                    WorldHierarchyProvider& worldHierarchyProvider, const BuildingsSettings& buildingsSettings)
        : BaseMapSerializator(std::move(tileTemplate), worldHierarchyProvider, buildingsSettings),
          instantiator(instantiator) {}

private:
    HexTile& InstantiateTileTemplate(const Template<HexTile>& original, GameObject& parent) override;
    IHexLayoutable& InstantiateBuilding(const MapData::BuildingData& buildingData) override;

    Container& instantiator;
};

}  // namespace tanwick::game
