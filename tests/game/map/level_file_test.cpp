/*
 * Checks how a level file becomes a map and how faulty files are turned down. SmallLevel supplies
 * a sound level, which the tests write to an asset or spoil one record at a time. The first test
 * launches the game and compares the map with the file, the second calls FindMapFault directly,
 * and the third makes sure that a launch fails with a usable message and stores no player state.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "engine/host/preferences.h"
#include "game/economy/buildings/kinds/warehouse.h"
#include "game/economy/quests/quest_building.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/settings/settings.h"
#include "game/map/level_file/map_data_layer.h"
#include "game/map/level_file/map_faults.h"
#include "game/map/map.h"
#include "game/map/tiles/hex_tile.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

using IdToGuidConverter::GetGuid;
using LevelFileTest = GameTest;

/// A rocket, a warehouse and a quest site in a row, which is listed from right to left.
MapDataLayer SmallLevel() {
    MapDataLayer level;
    level.SetTiles({{1, 0}, {0, 0}, {-1, 0}}).SetOpenTile({0, 0}, true);
    level.SetSector({1, 0}, 2).SetSector({0, 0}, 1).SetSector({-1, 0}, 1);
    level.AddBuilding({1, 0}, GetGuid("rocket"));
    level.AddBuilding({0, 0}, GetGuid("warehouse"));
    level.AddBuilding({-1, 0}, GetGuid("quest"));
    level.AddWarehouse({0, 0}, {{GetGuid("logs"), 7}});
    // After the tasks and awards come the sector that locks the quest, the open hexes needed after
    // that sector is unlocked, the open hexes for a repeat and the repeat interval. The four
    // values differ, so a mix-up of two of them shows in the first test.
    level.AddQuest({-1, 0}, {{GetGuid("tree"), 3}}, {{GetGuid("crystals"), 2}}, 2, 4, 5, 6.5f);
    return level;
}

TEST_F(LevelFileTest, TheMapKeepsTheOrderOfTheFileAndTakesTheFirstRecordOfEachBuilding) {
    MapDataLayer level = SmallLevel();
    // A second record for the same warehouse must lose to the first, which holds 7 logs.
    level.AddWarehouse({0, 0}, {{GetGuid("tree"), 99}});
    // No building stands at (3, 3), so this record must have no effect on the map.
    level.AddQuest({3, 3}, {}, {}, 0, 0, 0, 0);
    JsonValue file = Json::ToValue(level.GetData());
    // An unknown member has to be ignored by the reader.
    file.Set("comment", "Not a member of the format");
    UseLevels({{.map = {".*"}}});
    // Written after UseLevels and before Launch, so that the game starts with this text as its
    // level.
    WriteAsset("Levels/Fixture 1.json", file.Text());
    Launch();

    const Map& map = Service<Map>();
    std::string tiles;
    for (const auto& [hex, tile] : map.Tiles()) tiles += fmt::format("{}:{}:{} ", hex.q, tile->Sector(), tile->Open());
    // Each entry is q, sector and open state. The tiles run from q = 1 down to -1 as in the file,
    // which a map sorted by coordinates would not do.
    EXPECT_EQ(tiles, "1:2:false 0:1:true -1:1:false ");

    // The buildings keep the file's order too, so index 1 is the warehouse and index 2 the quest.
    // A cast to a reference throws if another kind stands there.
    const auto& warehouse = dynamic_cast<Warehouse&>(*map.GetAllBuildings().at(1));
    EXPECT_EQ(warehouse.ResourcesOnInit(), (std::vector<PriceAward>{{GetGuid("logs"), 7}}));
    const auto& quest = dynamic_cast<QuestBuilding&>(*map.GetAllBuildings().at(2));
    EXPECT_EQ(quest.tasks, (std::vector<PriceAward>{{GetGuid("tree"), 3}}));
    EXPECT_EQ(quest.awards, (std::vector<PriceAward>{{GetGuid("crystals"), 2}}));
    EXPECT_EQ(quest.LockBySector(), 2);
    EXPECT_EQ(quest.openHexesCountAfterUnlockSector, 4);
    EXPECT_EQ(quest.repeatOpenHexesCount, 5);
    EXPECT_EQ(quest.repeatInterval, 6.5f);
}

TEST_F(LevelFileTest, RecordsThatDoNotFitTogetherAreNamed) {
    // Each entry breaks one rule and names a piece of the message it should cause. Moving the
    // warehouse record to q = 1 makes it point at the rocket, and copying the awards into the
    // tasks asks the quest to store crystals. Sector 3 on the first tile leaves the level with
    // sectors 1 and 3 and a gap at 2.
    const std::vector<std::pair<std::function<void(MapData&)>, std::string>> cases{
        {[](MapData& map) { map.buildings[0].q = 5; }, "(5, 0) stands on no tile"},
        {[](MapData& map) { map.buildings.push_back(map.buildings[0]); }, "(1, 0) shares its tile"},
        {[](MapData& map) { map.buildings[0].resourceType = "castle"; }, "unknown type \"castle\""},
        {[](MapData& map) { map.warehousesData[0].q = 1; }, "has the record of a warehouse"},
        {[](MapData& map) { map.questsData[0].awards[0].resourceType = "x"; }, "unknown resource \"x\""},
        {[](MapData& map) { map.questsData[0].tasks = map.questsData[0].awards; }, "would store a currency"},
        {[](MapData& map) { map.tiles[0].sector = 0; }, "(1, 0) is in no sector"},
        {[](MapData& map) { map.tiles[0].sector = 3; }, "sector 2 has no tiles"},
    };
    for (const auto& [spoil, reason] : cases) {
        // Every case starts from a fresh copy, so the faults do not add up.
        MapData map = SmallLevel().GetData();
        spoil(map);
        // A missed fault turns into "none", which contains none of the reasons and so fails the
        // check with a readable text.
        const std::string fault = FindMapFault(map, Settings<BuildingsSettings>()).value_or("none");
        EXPECT_TRUE(fault.find(reason) != std::string::npos) << fault << " should say " << reason;
    }
}

TEST_F(LevelFileTest, AnUnusableFileStopsTheGameByNameAndReasonBeforeAnythingIsSaved) {
    // Members left out count as zero: both tiles of the third case lie at (1, 0), and in the last
    // case the only tile is at (0, 0) while the building is at (2, 0).
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{", ""},
        {R"({"tiles": []})", "\"buildings\" is missing"},
        {R"({"tiles": [{"q": 1}, {"q": 1}], "buildings": []})", "two tiles at (1, 0)"},
        {R"({"tiles": [{"sector": 1}], "buildings": [{"q": 2}]})", "stands on no tile"},
    };
    for (const auto& [text, reason] : cases) {
        WriteAsset("Levels/Level 1.json", text);
        EXPECT_THROW(KillAndLaunch(), std::runtime_error);
        EXPECT_TRUE(Logged(reason)) << reason;
        ExpectError("Levels/Level 1.json");
        // The launch must fail before the player's state is written, or a later start with a
        // mended file would find a save from the failed one.
        EXPECT_FALSE(Prefs().Has("PlayerState"));
    }
}

}  // namespace
}  // namespace tanwick::game
