/*
 * Lays a saved state over a map freshly built from its level file. Each loader walks one list of
 * the state and looks up its target by hex, so the order of the level file does not matter.
 * FindBuilding also returns buildings that are not active, so those are restored too. The map must
 * be filled before the first call.
 */
#include "game/map/play_state/play_state_restore.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/economy/buildings/kinds/mountains.h"
#include "game/economy/connections/connections_service.h"
#include "game/map/map.h"
#include "game/map/play_state/play_state_data.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game::PlayStateRestore {
namespace {

void LogSkipped(std::string_view what, HexData hex) {
    Log::Warning("[PlayState] The saved {} at ({}, {}) does not fit the level and is skipped", what, hex.q, hex.r);
}

// The range must not be empty, since std::clamp needs the lowest to be no greater than the
// highest. With a range of 1 to 5, a saved 9 becomes 5 and a saved 0 becomes 1, each with a
// warning.
int Clamped(std::string_view what, int saved, int lowest, int highest) {
    const int value = std::clamp(saved, lowest, highest);
    if (value != saved) Log::Warning("[PlayState] The saved {} {} is taken as {}", what, saved, value);
    return value;
}

/// A quest site can have two storages of one resource, so each is filled only once.
void LoadStocks(const PlayStateData::Building& record, const IHexBuilding& building) {
    // A local list to cross off from, which leaves the building's own list whole. With two
    // storages of one resource and saved stocks of 3 and 5, the first gets 3, is crossed off, and
    // the second gets 5.
    StorageList unfilled = building.Storages();
    for (const PlayStateData::Storage& stock : record.storages) {
        const auto storage = std::ranges::find(unfilled, stock.resourceType, &ResourceStorage::Resource);
        // A resource that the building has no unfilled storage for is dropped without a log line.
        if (storage == unfilled.end()) continue;
        (*storage)->Set(Clamped("stock", stock.amount, 0, INT_MAX));
        unfilled.erase(storage);
    }
}

}  // namespace

void LoadOpenTiles(const PlayStateData& playState, Map& map) {
    for (const HexData hex : playState.openTiles) {
        if (HexTile* tile = map.FindTile(hex)) {
            tile->RestoreOpen();
        } else {
            LogSkipped("open tile", hex);
        }
    }
}

void LoadConnections(const PlayStateData& playState, Map& map, ConnectionsService& connectionsService) {
    for (const PlayStateData::Connection& link : playState.connections) {
        const IHexBuilding* from = map.FindBuilding(link.from);
        const IHexBuilding* to = map.FindBuilding(link.to);
        // Both ends must be found and differ, and the link must not exist yet, so a pair saved
        // twice is created once and its repeat is logged.
        if (from && to && from != to && !connectionsService.ExistConnection(from->Connectable(), to->Connectable())) {
            connectionsService.Create(from->Connectable(), to->Connectable());
        } else {
            LogSkipped("link", link.from);
        }
    }
}

void LoadBuildings(const PlayStateData& playState, Map& map) {
    for (const PlayStateData::Building& record : playState.buildings) {
        if (const IHexBuilding* building = map.FindBuilding(record.position)) {
            IBuildingLevel& level = building->Level();
            // A maximum level below 1 is raised to 1 to keep the range valid.
            level.LevelUpCustom(Clamped("building level", record.level, 1, std::max(level.MaxLevel(), 1)));
            LoadStocks(record, *building);
        } else {
            LogSkipped("building", record.position);
        }
    }
}

void LoadMountains(const PlayStateData& playState, Map& map) {
    for (const PlayStateData::Mountain& record : playState.mountains) {
        // The cast gives null both for an empty hex and for a building of another kind, so either
        // one is skipped.
        if (const auto* mountains = dynamic_cast<Mountains*>(map.FindBuilding(record.hex))) {
            mountains->gameObject().SetActive(record.isActive);
        } else {
            LogSkipped("mountain", record.hex);
        }
    }
}

int LoadSector(const PlayStateData& playState, const Map& map) {
    return Clamped("sector", playState.lastUnlockedSector, 1, map.HighestSector());
}

}  // namespace tanwick::game::PlayStateRestore
