/*
 * Indexes the tiles and buildings found under the world's roots by hex, and answers questions
 * about them. `InitializeTileAndBuildings` has to run first, as the lookups read what it fills.
 * `SetBuildingsBySectors` then makes the groups that `SetBuildingsVisibilityBySector` switches on
 * and off. A building counts as existing while its own object is active, and several queries leave
 * out the others.
 */
#include "game/map/map.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/scene/game_object.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/buildings/kinds/mountains.h"
#include "game/economy/rocket/goal_building.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {
namespace {

// The key is the hex at the time of the call, so a thing moved afterwards is still found under its
// old one. A second thing on a hex throws.
template <class Thing>
void Register(OrderedMap<Hex, Thing*>& things, Thing* thing, std::string_view plural) {
    const Hex hex = thing->CubePosition();
    if (!things.Add(hex, thing)) throw std::runtime_error(fmt::format("Two {} at ({}, {})", plural, hex.q, hex.r));
}

template <class Predicate>
Map::BuildingList Those(const Map::BuildingList& buildings, Predicate matches) {
    Map::BuildingList found;
    std::ranges::copy_if(buildings, std::back_inserter(found), matches);
    return found;
}

}  // namespace

void Map::InitializeTileAndBuildings() {
    for (HexTile* tile : worldHierarchyProvider.tileRoot->GetComponentsInChildren<HexTile>()) {
        Register(tiles, tile, "tiles");
    }
    // Buildings are loaded inactive, so they have to be asked for explicitly.
    allBuildings = worldHierarchyProvider.buildingRoot->GetComponentsInChildren<IHexBuilding>(Search::IncludeInactive);
    for (IHexBuilding* building : allBuildings) {
        Register(buildings, building, "buildings");
        if (auto* range = dynamic_cast<game::Mountains*>(building)) mountains.push_back(range);
    }
}

void Map::SetBuildingsBySectors() {
    for (const auto& [hex, building] : buildings) {
        // Each building needs a tile beneath it, since its sector is read from there.
        const int sector = GetHexTile(hex).Sector();
        GameObject*& group = buildingParentBySector[sector];
        // A sector met for the first time has a null group. The group is made beside the building,
        // under the parent it has before it is moved, and later buildings of that sector join it.
        if (!group) group = &building->gameObject().Parent()->AddChild(fmt::format("Sector {}", sector));
        building->gameObject().SetParent(*group);
    }
}

void Map::SetBuildingsVisibilityBySector(int sector) {
    // With sector 2, groups 1 and 2 are shown and 3 and above are hidden. Only the groups are
    // switched; the active flags of the buildings themselves, which `IsBuildingExists` reads, are
    // not set here.
    for (const auto& [number, group] : buildingParentBySector) group->SetActive(number <= sector);
}

// Inactive buildings are passed over, so those that should open must be activated before this
// runs.
void Map::InitializeBuildingsOpenState() {
    for (IHexBuilding* building : GetExistingBuildings()) {
        if (GetHexTile(building->CubePosition()).Open()) building->SetOpen();
    }
}

HexTile* Map::FindTile(Hex hex) const {
    HexTile* const* found = tiles.Find(hex);
    return found ? *found : nullptr;
}

int Map::HighestSector() const {
    // Starting from 1 gives a map without tiles a highest sector of 1.
    int highest = 1;
    for (const auto& [hex, tile] : tiles) highest = std::max(highest, tile->Sector());
    return highest;
}

int Map::OpenTileCount() const {
    int count = 0;
    for (const auto& [hex, tile] : tiles) count += tile->Open();
    return count;
}

int Map::OpenTileCount(int sector) const {
    int count = 0;
    // The condition adds 1 when both parts hold and 0 otherwise.
    for (const auto& [hex, tile] : tiles) count += tile->Open() && tile->Sector() == sector;
    return count;
}

IHexBuilding* Map::FindBuilding(Hex hex) const {
    IHexBuilding* const* found = buildings.Find(hex);
    return found ? *found : nullptr;
}

// Searches inactive buildings too, and returns the first match or null.
GoalBuilding* Map::FindRocket() const {
    for (IHexBuilding* building : allBuildings) {
        if (auto* rocket = dynamic_cast<GoalBuilding*>(building)) return rocket;
    }
    return nullptr;
}

// An inactive building gives null, just as an empty hex does. `FindBuilding` returns it all the
// same.
IHexBuilding* Map::TryGetBuilding(Hex hex) const {
    IHexBuilding* building = FindBuilding(hex);
    return building && IsBuildingExists(*building) ? building : nullptr;
}

bool Map::ContainsBuilding(Hex hex, bool onlyExisting) const {
    return (onlyExisting ? TryGetBuilding(hex) : FindBuilding(hex)) != nullptr;
}

// Null unless a building stands there, is active and is open.
IConnectable* Map::FindConnectable(Hex hex) const {
    const IHexBuilding* building = TryGetBuilding(hex);
    return building && building->Open() ? &building->Connectable() : nullptr;
}

bool Map::IsBuildingExists(const IHexBuilding& building) {
    return building.gameObject().ActiveSelf();
}

Map::BuildingList Map::GetExistingBuildings() const {
    return Those(allBuildings, [](const IHexBuilding* building) { return IsBuildingExists(*building); });
}

// Takes mines and factories from all buildings, inactive ones included, unlike the storage search
// below.
Map::BuildingList Map::GetGenerationBuilding() const {
    return Those(allBuildings, [](const IHexBuilding* building) {
        return building->Kind() == BuildingTypes::Mine || building->Kind() == BuildingTypes::Factory;
    });
}

std::vector<ResourceStorage*> Map::GetResourceStoragesOnMap(std::string_view resource) const {
    std::vector<ResourceStorage*> found;
    for (const IHexBuilding* building : GetExistingBuildings()) {
        for (const StoragePtr& storage : building->Storages()) {
            // Private and infinite storages are left out, even when they hold the resource asked
            // for.
            if (storage->IsPublic() && !storage->Infinite() && storage->Resource() == resource) {
                found.push_back(storage.get());
            }
        }
    }
    return found;
}

void Map::HideBuilding(IHexBuilding& building) {
    building.OnHide();
}

void Map::OnOpened(Hex hex) {
    // Cleared before the signal is raised, so its listeners already see a tile that is not on
    // offer.
    GetHexTile(hex).SetAllowOpen(false);
    Opened.Raise(hex);
}

}  // namespace tanwick::game
