/*
 * Follows a quest site through its life: hidden until its sector has enough open tiles, standing,
 * claimed, and back again after tiles, time or both. StartWith launches a map whose rows are an
 * open one, a closed one and one in sector 2, with the site in the corner. Tests then open tiles
 * directly, claim the quest by signal and ask Stands whether the site is fully there. Relaunching
 * checks what is kept in the save.
 */
#include <vector>

#include "game/economy/economy_test.h"
#include "game/economy/prices/calculate_resource_price.h"
#include "game/economy/quests/quest_building.h"
#include "game/foundation/signals.h"
#include "game/map/connection_blocker.h"
#include "game/progression/upgrades/level_upgrades_service.h"

namespace tanwick::game {
namespace {

constexpr Hex kSite{0, 0};

class QuestsTest : public EconomyTest {
protected:
    // A zero turns its rule off. With both repeat rules at zero, a claimed site does not return.
    struct Rules {
        int sector = 0;
        int openTiles = 0;
        int repeatTiles = 0;
        float repeatSeconds = 0;
    };

    void StartWith(Rules rules) {
        const auto quest = [rules](MapDataLayer& level) {
            // The single coin is not what gets paid: Awards works the coins out from the price of
            // the goods asked for.
            level.AddQuest(kSite, {Goods("logs", 10), Goods("tree", 4)}, {Goods("crystals", 5), Goods("coins", 1)},
                           rules.sector, rules.openTiles, rules.repeatTiles, rules.repeatSeconds);
        };
        Launch({.map = {"quest* .* .*", ". . .", ".:2 .:2 .:2"},
                .upgrades = R"([{"id": 1, "type": "TradeBonusResource", "resource": "logs", "x": 50, "price": 1}])",
                .records = quest});
    }

    static QuestBuilding& Site() { return At<QuestBuilding>(kSite); }
    static void Claim() { Service<SignalBus>().Fire(CompleteQuestSignal{Site().QuestModel()}); }
    /// There for the player to see, link to and link around.
    static bool Stands() {
        const GameObject& site = Site().gameObject();
        return Site().QuestModel().IsActive() && site.ActiveInHierarchy() && Site().Open() &&
               site.GetComponentInChildren<ConnectionBlocker>()->On();
    }
};

TEST_F(QuestsTest, ALockedSiteWaitsForEnoughOpenTilesInItsSector) {
    StartWith({.sector = 2, .openTiles = 2});
    // This tile is in the first sector and must not count, so after the next one in sector 2 the
    // site still has one of two.
    OpenTile({0, 1});
    Service<SignalBus>().Fire(TryUnlockSectorSignal{2, true});
    OpenTile({0, 2});
    EXPECT_FALSE(Site().gameObject().ActiveSelf());

    OpenTile({1, 2});
    EXPECT_TRUE(Stands());

    Claim();
    // The site has no repeat rule, so neither another tile nor the wait brings it back.
    OpenTile({2, 2});
    RunFor(1.1s);
    EXPECT_FALSE(Site().gameObject().ActiveSelf());
}

TEST_F(QuestsTest, TilesOpenedWhileItStoodCountTowardsItsReturn) {
    StartWith({.repeatTiles = 3});
    EXPECT_TRUE(Stands());
    // Opened before the claim, this tile is the first of the three; the two after the claim
    // complete them.
    OpenTile({0, 1});
    Claim();
    OpenTile({1, 1});
    EXPECT_FALSE(Stands());

    // It has not quite vanished yet, and so never does.
    OpenTile({2, 1});
    RunFor(2s);
    EXPECT_TRUE(Stands());
    // The count starts again from zero for the next return.
    EXPECT_EQ(Site().QuestModel().repeatOpenHexesCounter, 0);
}

TEST_F(QuestsTest, ASiteWithBothRulesNeedsBoth) {
    StartWith({.repeatTiles = 1, .repeatSeconds = 5});
    Claim();
    // The time is up but no tile has been opened, so the first tile brings the site back at once.
    // The second round reverses the order: the tile comes first, and the five seconds are counted
    // from the new claim.
    RunFor(6s);
    EXPECT_FALSE(Stands());
    OpenTile({0, 1});
    EXPECT_TRUE(Stands());

    Claim();
    OpenTile({1, 1});
    RunFor(4.9s);
    EXPECT_FALSE(Stands());
    RunFor(0.2s);
    EXPECT_TRUE(Stands());
}

TEST_F(QuestsTest, AfterARestartItReturnsOpenAndWithinItsInterval) {
    StartWith({.repeatSeconds = 5});
    // The long wait puts the claim late in the session. A return time kept on that session's clock
    // would be far off after the relaunch.
    RunFor(30s);
    Claim();
    // A frame runs between the claim and the relaunch, so the claimed state is there to be loaded.
    RunFrames();
    Relaunch();
    EXPECT_FALSE(Stands());

    EXPECT_TRUE(RunUntil(Stands, 5.1s));
}

TEST_F(QuestsTest, ASavedSiteThatNoLongerExistsIsSkipped) {
    StartWith({});
    // The same map without the site, so the save refers to a place where no quest stands. That is
    // logged and the launch goes on.
    UseLevels({{.map = {".* .* .*", ". . .", ".:2 .:2 .:2"}}});
    Relaunch();
    EXPECT_TRUE(Logged("No quest site at (0, 0)"));
}

TEST_F(QuestsTest, PaysTwiceTheCitysPriceWithTheUpgradesThatWereSaved) {
    StartWith({});
    const auto worth = [](const char* id, int units) {
        return Service<CalculateResourcePrice>().CalculateAward(Guid(id), units, 1.f).amount;
    };
    const int logs = worth("logs", 10);
    const int trees = worth("tree", 4);
    EXPECT_EQ(Site().QuestModel().Awards(), (std::vector{Amount("crystals", 5), Amount("coins", 2 * (logs + trees))}));

    auto& upgrades = Service<LevelUpgradesService>();
    upgrades.SetBought(*upgrades.GetNotBoughtUpgrades().front());
    Relaunch();
    // The upgrade adds 50 percent to logs, so their double price becomes 2 * 1.5 = 3 times, while
    // trees stay at twice.
    EXPECT_EQ(Site().QuestModel().Awards().back().amount, 3 * logs + 2 * trees);
}

}  // namespace

}  // namespace tanwick::game
