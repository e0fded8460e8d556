/*
 * Drops chests on the map at intervals and keeps the list of those not yet collected. Tick decides
 * when to try, TryCreateChest picks the tile, and CollectChest starts the opening and forgets the
 * chest.
 */
#include "game/progression/map_chests/map_chest_feature.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/economy/income/gpm_service.h"
#include "game/foundation/extensions.h"
#include "game/map/map.h"
#include "game/map/tiles/hex_tile.h"
#include "game/progression/map_chests/map_chests_settings.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

bool MapChestFeature::CanBeEnabled() const {
    return !ZandorWrapper::ConfigManager().GetConfig().mapChestRewards.empty();
}

void MapChestFeature::Tick() {
    timer += Time::Delta();
    // The timer keeps growing without income, so an overdue chest is tried in the first tick that
    // has some. An attempt that finds too few tiles still costs a full interval.
    if (timer < settings->InstantiationInterval() || gpmService->GPM() == 0) return;
    TryCreateChest();
    timer = 0;
}

bool MapChestFeature::ContainChest(Hex hex) const {
    return std::ranges::find(mapChests, hex, &IMapChest::Hex) != mapChests.end();
}

void MapChestFeature::CollectChest(Hex hex) {
    const auto found = std::ranges::find(mapChests, hex, &IMapChest::Hex);
    if (found == mapChests.end()) return Log::Error("[MapChestService] Can't collect chest");
    (*found)->Collect();
    mapChests.erase(found);
}

void MapChestFeature::TryCreateChest() {
    std::vector<Hex> freeHexes;
    for (const auto& [hex, tile] : map->Tiles()) {
        if (tile->Open() && !map->ContainsBuilding(hex, false) && !ContainChest(hex)) freeHexes.push_back(hex);
    }
    // The setting is never negative once checked, so past this line the list has at least one tile
    // to draw from.
    if (std::cmp_less_equal(freeHexes.size(), settings->CountHexToStart())) return;
    mapChests.push_back(&factory->Create(CollectionExtensions::GetRandom(freeHexes)));
}

}  // namespace tanwick::game
