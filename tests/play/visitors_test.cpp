/*
 * Plays through visits of the investor and of map chests on small fixture levels, and checks what
 * they pay, cost and count. Each test links a forest to a city with a drag, for the investor is
 * not expected without that link. The helpers wait for a visitor and tap it, so a test goes on
 * from whatever the tap opened. Remote values and preferences are set before a launch or relaunch,
 * so that the new application starts with them.
 */
#include "engine/host/preferences.h"
#include "engine/inject/signal_bus.h"
#include "game/economy/income/gpm_service.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/monetisation/signals.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/progression/investor/investor_feature.h"
#include "game/progression/map_chests/map_chest.h"
#include "game/progression/map_coins/map_coins_service.h"
#include "support/game_test.h"
#include "support/screenshots.h"

namespace tanwick::game {
namespace {

class VisitorsTest : public GameTest {
protected:
    void LaunchWithIncome() {
        Launch({.map = {"forest* .* city*", ".* .* .*", ".* .* .*"}});
        DragLink({0, 0}, {2, 0});
    }

    static InvestorFeature& Investor() { return Service<InvestorFeature>(); }
    static ResourceStorage& Crystals() { return Service<GlobalResourceStorage>().Keys(); }

    void MeetTheInvestor() {
        ASSERT_TRUE(RunUntil([] { return Investor().IsActive(); }, 130s));
        RunFor(0.5s);
        ShotOnRequest("investor_button");
        Tap("Right/Investor");
        RunFor(0.3s);
    }

    void OpenAChest() {
        ASSERT_TRUE(RunUntil([] { return Scenes().FindComponent<MapChest>() != nullptr; }, 40s));
        RunFor(0.5s);
        ShotOnRequest("map_chest_on_tile");
        const Hex hex = Scenes().FindComponent<MapChest>()->Hex();
        // When the tile holds a coin too, one more tap is made, so that the last is left for the
        // chest.
        if (Service<IMapCoinsService>().ContainCoin(hex)) TapHex(hex);
        TapHex(hex);
        RunFor(1s);
    }
};

TEST_F(VisitorsTest, TheInvestorWaitsForIncomePaysOnceForAnAdAndLeaves) {
    Launch({.map = {"forest* .* city*"}});
    // 150 s is longer than the 130 s that MeetTheInvestor allows, so the absence shown here is not
    // just a wait cut short.
    EXPECT_FALSE(RunUntil([] { return Investor().IsActive(); }, 150s));
    DragLink({0, 0}, {2, 0});
    InventoryItem& bag = *Service<InventoryFeature>().GetItem(InventoryItemType::InvestorMoneyBonus);
    bag.LevelUp();
    MeetTheInvestor();
    ShotOnRequest("investor");
    const int reward = Investor().ActiveRewards().front().amount;
    EXPECT_GT(reward, 10 * Service<GPMService>().GPM());

    RunFor(70s);
    // The count is taken after the 70 s of income, so only the 4 s after the claim can add to the
    // reward. That is why the gain has a range: for a reward of 500, a gain of 510 passes, while
    // 1000 fails as a double payment.
    const int before = Coins();
    Tap("Claim");
    RunFor(4s);
    EXPECT_GE(Coins() - before, reward);
    EXPECT_LT(Coins() - before, 2 * reward);
    EXPECT_FALSE(Sees("INVESTOR"));
    // Calls the player directly, because the fixture's Tap would fail the test when nothing can be
    // tapped, which is what is wanted here.
    EXPECT_FALSE(player.Tap("Right/Investor"));

    // The next visit brings the next reward, and ends unclaimed after its minute.
    MeetTheInvestor();
    EXPECT_GE(Investor().ActiveRewards().front().amount, 50);
    EXPECT_EQ(Investor().ActiveRewards().front().currency, Crystals().Resource());
    Tap("Close");
    RunFor(20s);
    // After Close, 20 s leave 40 of the 60 seconds, and the 40 s run next use up the rest.
    EXPECT_TRUE(Sees("40/60"));
    ShotOnRequest("investor_waiting");
    RunFor(40s);
    EXPECT_FALSE(Investor().IsActive());
    EXPECT_LT(Crystals().Count(), 50);
}

TEST_F(VisitorsTest, AVisitForCrystalsNeedsThemAndMayBringSomeBack) {
    // A drop chance of 1 and equal minimum and maximum amounts leave nothing to luck: the 15
    // crystals added below pay the price of 15, and the drop then leaves exactly 3.
    SetRemote("investorInfoJson", R"({"investorInterval": 20, "crystalDropChance": 1, "minCrystalAmount": 3,
        "maxCrystalAmount": 3, "rewardInfo": [{"rewardType": "star", "value": 1, "crystalPrice": 15}]})");
    LaunchWithIncome();
    MeetTheInvestor();
    ShotOnRequest("investor_for_crystals");
    Tap("Claim");
    RunFor(0.5s);
    EXPECT_TRUE(Sees("NOT ENOUGH CURRENCY"));
    Crystals().Add(15);
    Tap("Claim");
    EXPECT_EQ(Crystals().Count(), 3);
    EXPECT_GT(Service<GlobalResourceStorage>().Star().Count(), 0);
}

TEST_F(VisitorsTest, MapChestsComeOnlyWhenTheyAreConfigured) {
    LaunchWithIncome();
    RunFor(60s);
    EXPECT_FALSE(Scenes().FindComponent<MapChest>());

    SetRemote("mapChestRewards", "on");
    Prefs().SetInt("OpenMapChestsCount", 2);
    Relaunch();
    OpenAChest();
    ShotOnRequest("map_chest");
    Tap("Free");
    EXPECT_EQ(Crystals().Count(), 2);

    OpenAChest();
    ShotOnRequest("map_chest_for_ad");
    Tap("ForAd");
    RunFor(4s);
    EXPECT_EQ(Crystals().Count(), 2 + 5);
    EXPECT_EQ(Prefs().GetInt("OpenMapChestsCount"), 4);
}

TEST_F(VisitorsTest, AClosedChestPaysNothingAndTheTenthStartsAnOfferInstead) {
    SetRemote("mapChestRewards", "on");
    // From 9, the closed chest makes the count 10 and the one that starts an offer makes it 11, so
    // both are counted.
    Prefs().SetInt("OpenMapChestsCount", 9);
    Launch({.map = {"forest* .* city*", ".* .* .*", ".* .* .*", "sawmill*"}});
    DragLink({0, 0}, {2, 0});
    OpenAChest();
    Tap("Close");
    EXPECT_EQ(Crystals().Count(), 0);

    // Offers are made only to a player who owns an item.
    Service<InventoryFeature>().GetItem(InventoryItemType::InvestorMoneyBonus)->LevelUp();
    int started = 0;
    Service<SignalBus>().Subscribe<StartOfferSignal>(this, [&](const StartOfferSignal&) { ++started; });
    OpenAChest();
    RunFor(0.5s);
    EXPECT_FALSE(Sees("LUCKY FIND"));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Prefs().GetInt("OpenMapChestsCount"), 11);
}

}  // namespace
}  // namespace tanwick::game
