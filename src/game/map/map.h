#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "game/map/hex/hex.h"

namespace tanwick {
class GameObject;
}

namespace tanwick::game {

class GoalBuilding;
class HexTile;
class IConnectable;
class IHexBuilding;
class Mountains;
class ResourceStorage;
class WorldHierarchyProvider;

/// The level's tiles and buildings by hex, in the order of the level file. It is filled once, and its members last
/// as long as the scene. A building "exists" while its own object is active, whether or not its sector is shown.
class Map {
public:
    using BuildingList = std::vector<IHexBuilding*>;

    explicit Map(const WorldHierarchyProvider& worldHierarchyProvider)
        : worldHierarchyProvider(worldHierarchyProvider) {}

    // The steps of composition, in their order.
    void InitializeTileAndBuildings();
    void SetBuildingsBySectors();
    /// Shows the buildings of the sectors up to this one, and hides the rest.
    void SetBuildingsVisibilityBySector(int sector);
    void InitializeBuildingsOpenState();

    const OrderedMap<Hex, HexTile*>& Tiles() const { return tiles; }
    /// Throws for a hex without a tile.
    HexTile& GetHexTile(Hex hex) const { return *tiles.At(hex); }
    HexTile* FindTile(Hex hex) const;
    int HighestSector() const;
    int OpenTileCount() const;
    int OpenTileCount(int sector) const;

    /// These four also hold the buildings that do not exist.
    const OrderedMap<Hex, IHexBuilding*>& Buildings() const { return buildings; }
    const BuildingList& GetAllBuildings() const { return allBuildings; }
    const std::vector<game::Mountains*>& Mountains() const { return mountains; }
    IHexBuilding* FindBuilding(Hex hex) const;
    /// The first; a composed map has exactly one.
    GoalBuilding* FindRocket() const;

    /// Null unless a building exists there.
    IHexBuilding* TryGetBuilding(Hex hex) const;
    bool ContainsBuilding(Hex hex, bool onlyExisting) const;
    /// Null unless a building exists there and is open.
    IConnectable* FindConnectable(Hex hex) const;
    static bool IsBuildingExists(const IHexBuilding& building);
    BuildingList GetExistingBuildings() const;
    /// The mines and factories, existing or not.
    BuildingList GetGenerationBuilding() const;
    /// What the existing buildings hold of a resource in storages that are public and finite.
    std::vector<ResourceStorage*> GetResourceStoragesOnMap(std::string_view resource) const;

    void HideBuilding(IHexBuilding& building);

    /// Announces a tile that has just been opened.
    void OnOpened(Hex hex);

    Event<Hex> Opened;

private:
    const WorldHierarchyProvider& worldHierarchyProvider;
    OrderedMap<Hex, HexTile*> tiles;
    OrderedMap<Hex, IHexBuilding*> buildings;
    BuildingList allBuildings;
    std::vector<game::Mountains*> mountains;
    OrderedMap<int, GameObject*> buildingParentBySector;
};

}  // namespace tanwick::game
