/*
 * Changes a running level, ends or replaces the run in various ways and checks what the next run
 * restores. `Saved()` reads the written record, while `IsOpen`, `IsLinked` and `Coins` ask the
 * live game, so comparing them shows when a save happened. `RelaunchWith` swaps in a prepared
 * record for the cases of damaged or outdated data. Most tests share one small map in which
 * opening the closed tile costs 3 of 100 coins.
 */
#include <string>

#include "engine/core/json.h"
#include "engine/host/preferences.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/signals.h"
#include "game/map/map.h"
#include "game/map/play_state/play_state_data.h"
#include "game/map/sectors/map_sectors.h"
#include "game/progression/upgrades/level_upgrades_service.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

constexpr Hex kForest{0, 0};
constexpr Hex kCity{1, 0};
constexpr Hex kClosed{2, 0};

// Rows run along the second coordinate, so the mountains lie at (0, 1). Tiles marked with a star
// are open from the start.
const FixtureLevel kLevel{.map = {"forest* city* . .:2", "mountains"}};

class PlayStateTest : public GameTest {
protected:
    static PlayStateData Saved() { return Json::FromJson<PlayStateData>(Prefs().GetString("PlayerState")); }

    // The order matters: the old run has to quit first, so that it cannot write over the given
    // state, and the record must be in place before `Launch()` reads it.
    void RelaunchWith(const std::string& state) {
        application->Quit();
        StartApplication();
        Prefs().SetString("PlayerState", state);
        Launch();
    }
};

TEST_F(PlayStateTest, IsWrittenEveryTenSecondsAndReachesTheDiskWithEveryFlush) {
    Launch(kLevel);
    TapHex(kClosed);
    // The tile is paid for already, but the record still shows the old 100 until the ten seconds
    // are over.
    EXPECT_EQ(Saved().moneyAmount, 100);
    RunFor(10s);
    EXPECT_EQ(Saved().moneyAmount, 97);

    DragLink(kForest, kCity);
    // The flush takes the new link along without waiting for the next timed save. The link is
    // broken again right after it, and the kill loses that change, so the link is back on the next
    // launch.
    Prefs().Flush();
    TapLink(kForest, kCity);
    KillAndLaunch();
    EXPECT_TRUE(IsOpen(kClosed) && IsLinked(kForest, kCity));

    TapLink(kForest, kCity);
    // Going away saves as well: the same break now survives the kill.
    player.StayAway(1);
    KillAndLaunch();
    EXPECT_FALSE(IsLinked(kForest, kCity));
}

TEST_F(PlayStateTest, ARestartOfTheSceneLosesNothing) {
    Launch(kLevel);
    TapHex(kClosed);
    DragLink(kForest, kCity);
    Service<GameLevelService>().Restart();
    WaitForNextScene();
    EXPECT_TRUE(IsOpen(kClosed) && IsLinked(kForest, kCity));
    EXPECT_EQ(Coins(), 97);
}

TEST_F(PlayStateTest, OnlyCrystalsAndStarsCarryOverAlsoWhenTheChainLeadsBackToTheSameLevel) {
    // The second level is the last one, so finishing it leads to "Fixture 2" again. The round that
    // starts and ends on the same level must reset as thoroughly as the first.
    UseLevels({kLevel, kLevel});
    Launch();
    for (int finished = 1; finished <= 2; ++finished) {
        TapHex(kClosed);
        auto& upgrades = Service<LevelUpgradesService>();
        upgrades.SetBought(*upgrades.GetNotBoughtUpgrades().at(0));
        Service<SignalBus>().Fire(TryFinishLevelSignal{2});
        // Added after the level was finished but before the next scene, and still carried over: 5
        // crystals after the first round, 10 after the second.
        Service<GlobalResourceStorage>().Keys().Add(5);
        Service<GlobalResourceStorage>().Star().Add(3);
        WaitForNextScene();

        EXPECT_EQ(Service<GameLevelService>().CurrentLevelFilename(), "Fixture 2");
        EXPECT_FALSE(IsOpen(kClosed));
        EXPECT_EQ(Service<LevelUpgradesService>().BoughtCount(), 0);
        EXPECT_EQ(Coins(), 100);
        EXPECT_EQ(Saved().keysAmount, 5 * finished);
        EXPECT_EQ(Saved().starAmount, 3 * finished);
    }
}

TEST_F(PlayStateTest, AnUnreadableStateCountsAsAbsent) {
    Launch(kLevel);
    TapHex(kClosed);
    RelaunchWith(R"({"levelGuid": "ff)");
    ExpectError("PlayerState");
    EXPECT_FALSE(IsOpen(kClosed));
    // The starting amount, not the 97 left after the tile was bought, so nothing of the earlier
    // run remains.
    EXPECT_EQ(Coins(), 100);
}

TEST_F(PlayStateTest, ADamagedLevelRecordKeepsTheLevelInProgress) {
    // The levels differ in their starting coins, so falling back to the first one would show in
    // the balance too.
    UseLevels({kLevel, {.map = kLevel.map, .coins = 300}});
    Launch();
    Service<SignalBus>().Fire(TryFinishLevelSignal{2});
    WaitForNextScene();
    TapHex(kClosed);
    DragLink(kForest, kCity);
    const int coins = Coins();
    const std::string record = Prefs().GetString("levelsData");

    application->Quit();
    StartApplication();
    // Half of the record is cut off. The level in progress must still be found, and the rebuilt
    // record has to equal the old one to the letter.
    Prefs().SetString("levelsData", record.substr(0, record.size() / 2));
    Launch();
    EXPECT_TRUE(Logged(R"("levelsData" is damaged and is rebuilt)"));
    EXPECT_EQ(Service<GameLevelService>().CurrentLevelFilename(), "Fixture 2");
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(IsOpen(kClosed) && IsLinked(kForest, kCity));
    EXPECT_EQ(Prefs().GetString("levelsData"), record);
}

TEST_F(PlayStateTest, WhatNoLongerFitsTheLevelIsSkippedOrClamped) {
    Launch(kLevel);
    const Hex nowhere{50, 50};
    const Hex mountains{0, 1};
    PlayStateData state = Saved();
    state.openTiles = {nowhere, kClosed};
    // One link leads off the map, one is listed twice and one joins the city to itself, which
    // leaves a single valid link.
    state.connections = {{kForest, nowhere}, {kForest, kCity}, {kForest, kCity}, {kCity, kCity}};
    // Levels outside the range are pulled to its ends: 99 becomes 9 and -3 becomes 1.
    state.buildings = {{nowhere, {}, 2}, {kForest, {{"no such thing", 4}}, 99}, {kCity, {}, -3}};
    // The city is listed here although it is no mountain, and must stay. The mountains are listed
    // twice with opposite flags.
    state.mountains = {{nowhere, true}, {kCity, false}, {mountains, true}, {mountains, false}};
    state.lastUnlockedSector = 9;
    state.rocketCurrentTask = 9;
    RelaunchWith(Json::AsJson(state));

    EXPECT_TRUE(Logged("(50, 50)"));
    EXPECT_TRUE(IsOpen(kClosed));
    // Four links were written above, so a count of one also shows that the game has saved its
    // corrected state since.
    EXPECT_EQ(Saved().connections.size(), 1U);
    EXPECT_EQ(BuildingAt(kForest).Level().Level(), 9);
    EXPECT_EQ(BuildingAt(kCity).Level().Level(), 1);
    EXPECT_EQ(Service<MapSectors>().Current(), 2);
    EXPECT_TRUE(Service<Map>().ContainsBuilding(kCity, true));
    EXPECT_FALSE(Service<Map>().ContainsBuilding(mountains, true));
}

TEST_F(PlayStateTest, EachStockReturnsToItsOwnStorageAndNoneIsGivenTwice) {
    const Hex quest{0, 0};
    const Hex warehouse{1, 0};
    Launch({.map = {"quest* warehouse*"}, .records = [&](MapDataLayer& map) {
                // Both storages take the same resource, so the resource alone cannot tell them
                // apart. The second is given 7, more than the 5 of the first, to make a swap
                // visible.
                map.AddQuest(quest, {Goods("tree", 5), Goods("tree", 9)}, {Goods("coins", 1)}, 0, 0, 0, 0);
                map.AddWarehouse(warehouse, {Goods("logs", 4)});
            }});
    BuildingAt(quest).Storages().at(0)->Add(2);
    BuildingAt(quest).Storages().at(1)->Add(7);

    Relaunch();
    EXPECT_EQ(BuildingAt(quest).Storages().at(0)->Count(), 2);
    EXPECT_EQ(BuildingAt(quest).Storages().at(1)->Count(), 7);
    // The level itself provides these 4 logs; handing them out again on the second launch would
    // make 8.
    EXPECT_EQ(Stock(warehouse, "logs"), 4);
}

TEST_F(PlayStateTest, ALevelWithTwoRocketsIsRefusedByNameAndNothingIsSaved) {
    EXPECT_THROW(Launch({.map = {"rocket* rocket"}}), std::runtime_error);
    ExpectError("Fixture 1");
    EXPECT_FALSE(Prefs().Has("PlayerState"));
}

}  // namespace
}  // namespace tanwick::game
