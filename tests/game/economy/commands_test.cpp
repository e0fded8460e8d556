/*
 * Plays the player's commands against a launched game: upgrading buildings, completing a quest,
 * opening sectors and finishing a level. A test launches a small map, fires a signal on the game's
 * bus or drags a link, then reads the outcome from coins, tiles, links and saved prefs. What a
 * command does at once is checked straight after Fire, while effects that take time, such as
 * clearing fog or leaving the map, are waited for. Steps within a test build on each other, since
 * later balances depend on what earlier signals took.
 */
#include <string>
#include <vector>

#include "game/economy/buildings/kinds/city.h"
#include "game/economy/commands/try_unlock_sector_command.h"
#include "game/economy/prices/upgrade_price.h"
#include "game/economy/quests/quest_building.h"
#include "game/economy/rocket/goal_building.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/foundation/signals.h"
#include "game/map/map.h"
#include "game/map/play_state/play_state_data_layer.h"
#include "game/map/sectors/map_sectors.h"
#include "game/map/tiles/hex_tile.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

class CommandsTest : public GameTest {
protected:
    template <class Signal>
    static void Fire(const Signal& signal) {
        Service<SignalBus>().Fire(signal);
    }

    static GlobalResourceStorage& Wallet() { return Service<GlobalResourceStorage>(); }
    static HexTile& Tile(Hex hex) { return Service<Map>().GetHexTile(hex); }
    static const std::string& LevelName() { return Service<GameLevelService>().CurrentLevelFilename(); }

    // The three levels are alike, so the level's name and number have to tell them apart. The
    // third is there so that advancing once too often would show.
    void LaunchChainOfThree() {
        const FixtureLevel level{.map = {"forest* rocket*"}};
        UseLevels({level, level, level});
        Launch();
    }
};

TEST_F(CommandsTest, AnUpgradeCostsItsOnePriceOrAllOfAShortWallet) {
    Launch({.map = {"forest* forest*:2 forest*:3"}, .coins = 100000});
    const Map& map = Service<Map>();
    IHexBuilding& forest = BuildingAt({2, 0});
    const int listed = forest.Level().GetNextData().price.front().amount;
    EXPECT_EQ(UpgradePrice(BuildingAt({1, 0}), map)->amount, listed);
    const float coefficient = forest.BuildingData().GetCustomData<MineCustomData>()->SoftUpgradeCoefficient();
    // The second mine pays the listed price, the third pays twice that times the mine's
    // coefficient. The expected value is cut to a whole coin, not rounded.
    const int price = UpgradePrice(forest, map)->amount;
    EXPECT_EQ(price, static_cast<int>(coefficient * static_cast<float>(2 * listed)));

    Fire(UpgradeBuildingSignal{forest});
    EXPECT_EQ(forest.Level().Level(), 2);
    EXPECT_EQ(Coins(), 100000 - price);

    // One coin short is still enough: the level is gained and the wallet stops at zero instead of
    // going to minus one.
    Wallet().Money().Set(UpgradePrice(forest, map)->amount - 1);
    Fire(UpgradeBuildingSignal{forest});
    EXPECT_EQ(forest.Level().Level(), 3);
    EXPECT_EQ(Coins(), 0);

    // The wallet is empty here, so these levels cost nothing. The mine starts from level 3, so
    // this many signals run past the top and show that the level stays there.
    for (int i = 0; i < forest.Level().MaxLevel(); ++i) Fire(UpgradeBuildingSignal{forest});
    EXPECT_EQ(forest.Level().Level(), forest.Level().MaxLevel());
    // With no next level there is no price, and a full wallet must stay untouched.
    Wallet().Money().Set(100000);
    Fire(UpgradeBuildingSignal{forest});
    EXPECT_EQ(forest.Level().Level(), forest.Level().MaxLevel());
    EXPECT_EQ(Coins(), 100000);
    EXPECT_FALSE(UpgradePrice(forest, map));
}

TEST_F(CommandsTest, ACityPaysForItsLevelWithItsSalesAlone) {
    Launch({.map = {"city*"}, .coins = 0});
    auto& city = dynamic_cast<City&>(BuildingAt({0, 0}));
    // Five logs count as 40 in the city's exchange storage. The upgrade empties that storage and
    // leaves the 40 coins in the wallet alone.
    RequireStorage(city.Storages(), IdToGuidConverter::GetGuid("logs")).Add(5);
    EXPECT_EQ(city.CityModel().ExchangeStorage().Count(), 40);

    Fire(UpgradeBuildingSignal{city});
    EXPECT_EQ(city.Level().Level(), 2);
    EXPECT_EQ(city.CityModel().ExchangeStorage().Count(), 0);
    EXPECT_EQ(Coins(), 40);
}

TEST_F(CommandsTest, ARocketTaskEndsItsLinksAndTheLastOneAllowsNoMore) {
    Launch({.map = {"forest* rocket*"}});
    const GoalBuildingModel& rocket = dynamic_cast<GoalBuilding&>(BuildingAt({1, 0})).GoalBuildingModel();
    DragLink({0, 0}, {1, 0});
    ASSERT_TRUE(RunUntil([&] { return rocket.IsCompleted(); }));
    // Nothing here breaks the link; completing the task does. The second drag then shows that a
    // finished rocket accepts no new one.
    EXPECT_FALSE(IsLinked({0, 0}, {1, 0}));
    DragLink({0, 0}, {1, 0});
    EXPECT_FALSE(IsLinked({0, 0}, {1, 0}));
}

TEST_F(CommandsTest, ADoubledQuestPaysTwiceAndLeavesTheMap) {
    Launch({.map = {"forest* quest*"}, .records = [](MapDataLayer& level) {
                level.AddQuest({1, 0}, {Goods("tree", 1)}, {Goods("crystals", 5)}, 0, 0, 0, 0);
            }});
    auto& site = dynamic_cast<QuestBuilding&>(BuildingAt({1, 0}));
    DragLink({0, 0}, {1, 0});
    ASSERT_TRUE(RunUntil([] { return Stock({1, 0}, "tree") == 1; }));

    // The flag doubles the award, so 5 crystals become 10. The delivered tree and the link are
    // gone at once, but the building stands a little longer, hence the wait at the end.
    Fire(CompleteQuestSignal{site.QuestModel(), true});
    EXPECT_EQ(Wallet().Keys().Count(), 10);
    EXPECT_EQ(Stock({1, 0}, "tree"), 0);
    EXPECT_FALSE(IsLinked({0, 0}, {1, 0}));
    EXPECT_EQ(Service<PlayStateDataLayer>().GetData().completedQuestsAmount, 1);
    EXPECT_TRUE(RunUntil([&] { return !Map::IsBuildingExists(site); }));
}

TEST_F(CommandsTest, ASectorTakesItsFullPriceUnlessForced) {
    Launch({.map = {"city* .:2 .:2 .:3"}, .coins = 249});
    std::vector<int> announced;
    Service<SignalBus>().Subscribe<UnlockSectorSignal>(
        this, [&](const UnlockSectorSignal& signal) { announced.push_back(signal.sector); });
    // With 249 coins the sector stays locked, and the refused try is not announced either.
    Fire(TryUnlockSectorSignal{2});
    EXPECT_TRUE(Tile({1, 0}).Locked());

    // The balance is now 260, and the 10 left over show a price of 250.
    Wallet().AccrueMoney(11, "Debug");
    Fire(TryUnlockSectorSignal{2});
    EXPECT_EQ(Coins(), 10);
    EXPECT_TRUE(Tile({1, 0}).AllowOpen());
    EXPECT_TRUE(RunUntil([] { return !Tile({1, 0}).FogShown(); }));
    EXPECT_TRUE(Tile({2, 0}).FogShown()) << "the second ring clears later";

    // Forcing skips the check of the balance but still takes what is there, so the last 10 coins
    // go.
    Fire(TryUnlockSectorSignal{.sector = 3, .isForce = true});
    EXPECT_TRUE(RunUntil([] { return !Tile({2, 0}).FogShown() && !Tile({3, 0}).FogShown(); }));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Service<MapSectors>().Current(), 3);
    EXPECT_EQ(announced, (std::vector{2, 3}));
    EXPECT_EQ(PlayerPrefsService::TotalOpenSector(), 3);
}

TEST_F(CommandsTest, TheWaveSpreadsRingByRingAndEndsOnIslands) {
    Launch({.map = {".:2 .:2 city* .:2 .:2 .:2 - .:2 .:2"}});
    std::vector<HexTile*> sector;
    // Places 2 and 6 are left out: the city is not in the sector, and the gap has no tile.
    for (const int q : {0, 1, 3, 4, 5, 7, 8}) sector.push_back(&Tile({q, 0}));

    std::string rings(9, '-');
    // Tiles 1 and 3 touch the city and open in ring 0, then 0 and 4, then 5. The wave cannot cross
    // the gap, so 7 and 8 share one ring after the last.
    for (const auto& [priority, tile] : TryUnlockSectorCommand::UnlockInRings(sector, Service<Map>())) {
        rings[tile->CubePosition().x] = static_cast<char>('0' + priority);
        EXPECT_FALSE(tile->Locked());
    }
    EXPECT_EQ(rings, "10-012-33");
}

TEST_F(CommandsTest, FinishingTwiceAdvancesOneLevelAndTakesOnlyTheCoins) {
    LaunchChainOfThree();
    Wallet().Keys().Add(7);
    Wallet().AccrueMoney(500, "Debug");
    Fire(TryFinishLevelSignal{1});
    // One second leaves the departure still running, so the second signal arrives in the middle of
    // it.
    RunFor(1s);
    Fire(TryFinishLevelSignal{1});
    EXPECT_EQ(Coins(), 600) << "until the rocket has left";

    WaitForNextScene();
    EXPECT_EQ(LevelName(), "Fixture 2");
    EXPECT_EQ(PlayerPrefsService::ContinentNumber(), 2);
    // The 500 accrued coins are gone and the level begins with 100, while crystals carry over.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Wallet().Keys().Count(), 7);
}

TEST_F(CommandsTest, AGameKilledDuringTheDepartureGoesOnInTheNextLevel) {
    LaunchChainOfThree();
    Wallet().Star().Add(9);
    Fire(TryFinishLevelSignal{1});
    // The kill follows the signal directly, so the new level must be recorded when the signal is
    // handled, not when the rocket has left.
    KillAndLaunch();
    EXPECT_EQ(LevelName(), "Fixture 2");
    EXPECT_EQ(Wallet().Star().Count(), 9);
}

}  // namespace
}  // namespace tanwick::game
