/*
 * Buys upgrades by signal in a small level and checks their effects, the coins left and the saved
 * record. The record ties the bought ids to a level guid, and Record builds the text expected for
 * the current level. Tests either let the service write it and relaunch, or plant their own text
 * before a relaunch to see which entries are kept.
 */
#include <string>

#include "engine/inject/signal_bus.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/prefs/pref.h"
#include "game/progression/upgrades/buy_upgrade_command.h"
#include "game/progression/upgrades/level_upgrades_service.h"
#include "support/fixture_level.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

class LevelUpgradesTest : public GameTest {
protected:
    LevelUpgradesTest() {
        // The row has forests at 0 and 2 with a sawmill between them, so the speed upgrade for
        // "tree" must reach both forests and pass over the sawmill. Quoted numbers such as "5"
        // count like plain ones.
        UseLevels({{.map = {"forest* sawmill* forest"}, .coins = 100, .upgrades = R"([
            {"id": 1, "type": "GeneratorSpeed", "resource": "tree", "x": "5", "price": "10"},
            {"id": 2, "type": "TradeBonusResource", "resource": "logs", "x": 20, "price": 20},
            {"id": 3, "type": "TradeBonusResource", "resource": "logs", "x": 30, "price": 30},
            {"id": 4, "type": "MapCoin", "x": 15, "price": 40}])"}});
    }

    static LevelUpgradesService& Upgrades() { return Service<LevelUpgradesService>(); }
    // Searches only upgrades not yet bought, so an unknown or already bought id fires no signal.
    static void Buy(int id) {
        for (const LevelUpgradeItem* item : Upgrades().GetNotBoughtUpgrades()) {
            if (item->id == id) Service<SignalBus>().Fire(BuyUpgradeSignal{*item});
        }
    }
    static int SpeedBonus(int q) { return BuildingAt({q, 0}).Generator()->IntervalSpeedBonus(); }
    static int TradeBonus(const char* id) {
        return Upgrades().GetTradeBonusForResource(IdToGuidConverter::GetGuid(id));
    }
    static std::string Record(const std::string& ids) {
        return R"({"levelGuid":")" + Service<GameLevelService>().CurrentLevelGuid() + R"(","boughtItemsGuids":[)" +
               ids + "]}";
    }

    const StringPref saved{"LevelUpgrades"};
};

TEST_F(LevelUpgradesTest, UpgradesArePaidOnceAndHoldAfterARestart) {
    Launch();
    // Bought out of id order, because the save must keep the order of purchase.
    for (const int id : {3, 1, 2}) Buy(id);
    EXPECT_EQ(saved.Value(), Record("3,1,2"));

    Relaunch();
    EXPECT_EQ(SpeedBonus(0), 5);
    EXPECT_EQ(SpeedBonus(1), 0);
    EXPECT_EQ(SpeedBonus(2), 5);
    // Both upgrades for logs add up: 20 + 30.
    EXPECT_EQ(TradeBonus("logs"), 50);
    EXPECT_EQ(TradeBonus("tree"), 0);

    ResourceStorage& coins = Service<GlobalResourceStorage>().Money();
    // 100 coins less 30, 10 and 20 leave 40. The remaining upgrade costs 40 and does not yet count
    // as affordable; one coin more makes it so.
    EXPECT_EQ(coins.Count(), 40);
    EXPECT_FALSE(Upgrades().CanAnyUpgradeBeBought());
    coins.Add(1);
    EXPECT_TRUE(Upgrades().CanAnyUpgradeBeBought());
}

TEST_F(LevelUpgradesTest, SavedEntriesThatDoNotFitAreSkipped) {
    Launch();
    // 9 is no known id and the second 1 is a repeat, so one upgrade remains and its bonus is 5,
    // not 10.
    saved.SetValue(Record("9,1,1"));
    Relaunch();
    EXPECT_EQ(Upgrades().BoughtCount(), 1);
    EXPECT_EQ(SpeedBonus(0), 5);

    // A record of another level is dropped as a whole and replaced by an empty one for the current
    // level.
    saved.SetValue(R"({"levelGuid":"another","boughtItemsGuids":[1]})");
    Relaunch();
    EXPECT_EQ(Upgrades().BoughtCount(), 0);
    EXPECT_EQ(saved.Value(), Record(""));
}

TEST_F(LevelUpgradesTest, ALevelThatFollowsItselfBeginsWithoutUpgrades) {
    Launch();
    Buy(1);
    // The guid is the same before and after, so comparing guids cannot show that the record is out
    // of date; the change of level itself has to clear it.
    Service<GameLevelService>().Next(Service<GameLevelService>().CurrentLevelGuid());
    WaitForNextScene();
    EXPECT_EQ(SpeedBonus(0), 0);
    EXPECT_EQ(saved.Value(), Record(""));
}

}  // namespace
}  // namespace tanwick::game
