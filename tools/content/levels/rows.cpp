/*
 * Turns a planned level into JSON values: the map, its colours, and the rows for goals, upgrades
 * and sector prices. The map is gathered in a MapDataLayer, tiles first, then sectors and
 * buildings with their extra records, and is converted as a whole; the others are put together key
 * by key. Nothing is written to disk here. Chance plays a part in the mountains alone, and it
 * comes from a generator seeded by the outline, so the same level gives the same map.
 */
#include "content/levels/rows.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/render/models/mesh.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/map/level_file/map_data_layer.h"

namespace tanwick::content {
namespace {

using namespace game;
using IdToGuidConverter::GetGuid;
using Object = JsonValue::Object;

constexpr double kStockMinutes = 1.5;
constexpr double kQuestMinutes = 1;
constexpr int kTilesBeforeQuest = 8;
constexpr float kQuestRepeatSeconds = 180;
constexpr int kMountainShapes = 4;

// Asks for as much of each good as is made in the given minutes. At 12 a minute, 1.5 minutes come
// to 18 before rounding.
MapData::Items Load(const Continent::Building& building, const Forecast& forecast, double minutes) {
    MapData::Items items;
    for (const Recipe* good : building.takes) {
        items.push_back({GetGuid(good->good), Rounded(forecast.UnitsPerMinute(*good, building.sector) * minutes)});
    }
    return items;
}

// Adds the records of those buildings that need more than a place on the map; other ids pass
// through without one. Mountains alone draw from `random`, so another draw in here would change
// the look of all mountains after it.
void AddRecords(MapDataLayer& layer, const Continent::Building& building, const Forecast& forecast, Random& random) {
    if (building.id == "rocket") layer.AddGoal(building.hex);
    if (building.id == "warehouse") layer.AddWarehouse(building.hex, Load(building, forecast, kStockMinutes));
    if (building.id == "quest") {
        // The game works out the coins; their amount here only says that coins are paid.
        layer.AddQuest(building.hex, Load(building, forecast, kQuestMinutes), {{GetGuid("coins"), 1}}, building.sector,
                       kTilesBeforeQuest, 0, kQuestRepeatSeconds);
    }
    if (building.id == Continent::kMountains) {
        // Range leaves out its upper end: shapes run from 0 to 3, sizes from 0.85 to 1 in steps of
        // 0.05, and the last draw from -40 to 40. The draws are separate statements because their
        // order decides what a seed gives.
        const int shape = random.Range(0, kMountainShapes);
        const float size = static_cast<float>(random.Range(17, 21)) / 20;
        layer.AddMountains(building.hex, shape, size, static_cast<float>(random.Range(-40, 41)));
    }
}

JsonValue Text(Color color) {
    const auto bytes = ToBytes(color);
    // Each byte takes two digits, with a leading zero where needed, so 0x2B, 0x2D and 0x5B become
    // #2B2D5B.
    return fmt::format("#{:02X}{:02X}{:02X}", bytes[0], bytes[1], bytes[2]);
}

template <class Enum>
JsonValue NameOf(Enum value) {
    // The value serves as an index, so the table of names has to follow the enum's order from zero
    // without gaps.
    return JsonNames(value)[static_cast<int>(value)].name;
}

// Gives the word as text, not a JSON boolean.
JsonValue Flag(bool flag) {
    return flag ? "true" : "false";
}

}  // namespace

JsonValue MapFile(const Outline& outline, const Forecast& forecast) {
    const Continent& continent = forecast.continent;
    std::vector<Hex> tiles;
    for (const auto& [hex, sector] : continent.land) tiles.push_back(hex);

    MapDataLayer layer;
    layer.SetTiles(tiles);
    for (const auto& [hex, sector] : continent.land)
        layer.SetSector(hex, sector).SetOpenTile(hex, continent.StartsOpen(hex));
    Random random(outline.seed);
    for (const Continent::Building& building : continent.buildings) {
        layer.AddBuilding(building.hex, GetGuid(building.id));
        AddRecords(layer, building, forecast, random);
    }
    return Json::ToValue(layer.GetData());
}

JsonValue PaletteFile(const Outline& outline) {
    constexpr Color kWhite;
    constexpr Color kShade = Color::Rgb(0x2B2D5B);
    constexpr Color kYard = Color::Rgb(0xFFF3C4);
    // Sectors that follow each other lie far apart between the two colours.
    constexpr float kBlends[] = {0, 0.66f, 0.33f, 1};

    JsonValue sectors;
    for (int i = 0; i < outline.sectors; ++i) {
        // The first four sectors get 0, 0.66, 0.33 and 1, and the fifth starts over at 0. The rows
        // have to stay in the order of the sectors.
        const Color land = Lerp(outline.land[0], outline.land[1], kBlends[i % std::size(kBlends)]);
        // All shades of the ground are mixed from the sector's own land colour, so a change to the
        // outline's two colours carries through to them.
        sectors.Append(Object{
            {"colors", JsonValue::Array{Text(land), Text(Lerp(land, kWhite, 0.08f)), Text(Lerp(land, kShade, 0.05f))}},
            {"mountainsColors", JsonValue::Array{Text(outline.rock), Text(Lerp(outline.rock, kWhite, 0.15f))}},
            {"colorUnderBuilding", Text(Lerp(land, kYard, 0.55f))}});
    }
    return Object{{"baseOpenMaterial", Object{{"name", "Land"}, {"kind", "Lit"}}}, {"sectors", sectors}};
}

JsonValue GoalRows(const std::vector<Goal>& goals) {
    JsonValue rows;
    for (const Goal& goal : goals) {
        // A chest is told by its empty currency; the amount is written either way.
        const Object reward{{"isChest", Flag(goal.currency.empty())},
                            {"isEpicChest", Flag(false)},
                            {"currency", goal.currency},
                            {"amount", goal.amount}};
        rows.Append(Object{{"type", NameOf(goal.type)},
                           {"targetValueN", goal.n},
                           {"targetValueM", goal.m},
                           {"buildingNType", goal.building},
                           {"buildingMType", goal.target},
                           {"useMBuildingImage", Flag(!goal.target.empty())},
                           {"resourceType", goal.resource},
                           {"inventoryItemType", goal.item},
                           {"reward", reward}});
    }
    // This flag stands beside the list and is apart from the one in each reward, which is false
    // throughout.
    return Object{{"goalInfos", rows}, {"isEpicChest", Flag(true)}};
}

JsonValue UpgradeRows(const std::vector<LevelUpgradeItem>& upgrades) {
    JsonValue rows;
    for (const LevelUpgradeItem& upgrade : upgrades) {
        // `x` and `price` go out as text, unlike the tile price increase in SectorRows, which
        // stays a number.
        rows.Append(Object{{"id", upgrade.id},
                           {"type", NameOf(upgrade.type)},
                           {"resource", upgrade.resource},
                           {"x", std::to_string(upgrade.x)},
                           {"price", std::to_string(upgrade.price)}});
    }
    return rows;
}

JsonValue SectorRows(const std::vector<SectorInfo>& prices) {
    JsonValue rows;
    for (const SectorInfo& price : prices) {
        rows.Append(Object{{"tileBasePrice", price.tileBasePrice},
                           {"tilePriceIncrease", static_cast<int>(price.tilePriceIncrease)},
                           {"sectorOpenPrice", price.sectorOpenPrice}});
    }
    return rows;
}

}  // namespace tanwick::content
