#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/map/level_file/map_data_layer.h"

namespace tanwick::game {

/// A small level for one test, with its record and its rows of the remote tables.
///
///     {.map = {"forest* .* city*",     // r = 0, from q = 0
///              ".  sawmill  .:2"}}     // r = 1
///
/// A hex is a building's id, "mountains", "." for an empty tile or "-" for none. Then "*" makes it open, and ":2" puts
/// it in a sector other than the first. The camera starts on the first open tile. A map without a rocket gets one on
/// a closed tile out of reach, two rows south of (0, 0).
struct FixtureLevel {
    std::vector<std::string> map;
    int coins = 100;
    /// The JSON of the level's rows. By default it has the first level's prices, one goal and one upgrade.
    std::string sectors = R"([{"tileBasePrice": 1, "tilePriceIncrease": 1, "sectorOpenPrice": 0},
                              {"tileBasePrice": 40, "tilePriceIncrease": 7, "sectorOpenPrice": 250},
                              {"tileBasePrice": 240, "tilePriceIncrease": 12, "sectorOpenPrice": 2400}])";
    std::string goals = R"([{"type": "SendNResourcesToRocket", "targetValueN": 2, "resourceType": "tree",
                             "reward": {"currency": "coins", "amount": 50}}])";
    std::string upgrades = R"([{"id": 1, "type": "GeneratorSpeed", "resource": "tree", "x": 5, "price": 75}])";
    /// The flags of the guides that the player has not been through, such as "X2BoostGuide".
    std::vector<std::string> guidesLeft;
    /// Adds the records of warehouses, quest sites and mountains.
    std::function<void(MapDataLayer&)> records;

    MapData MakeMap() const;
};

/// For such a record: `Goods("logs", 3)`.
MapData::ResourceItemData Goods(const std::string& id, int amount);

}  // namespace tanwick::game
