/*
 * Plays the first level by taps and drags, from the first bought tile to a working line of forest,
 * sawmill and city. One helper waits until a tile can be paid for, and another uses it to build
 * the whole line, from which the tests of earnings and of saving start. The expected numbers rest
 * on that level as it stands, with 10 coins and three open tiles at the start, so a change to it
 * changes them too.
 */
#include <string>
#include <vector>

#include "engine/host/preferences.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/signals.h"
#include "game/map/map.h"
#include "support/game_test.h"
#include "support/screenshots.h"

namespace tanwick::game {
namespace {

constexpr Hex kForest{7, 8};
constexpr Hex kBetween{8, 8};
constexpr Hex kCity{9, 8};
constexpr Hex kSawmill{9, 6};

class FirstLevelTest : public GameTest {
protected:
    static void SetCoins(int amount) { Service<GlobalResourceStorage>().Money().Set(amount); }

    void BuyWhenAffordable(Hex hex) {
        // The price grows with each open tile, so it is worked out anew for every purchase: 4
        // coins with three tiles open, then 5.
        const int price = 1 + Service<Map>().OpenTileCount();
        ASSERT_TRUE(RunUntil([&] { return Coins() >= price; }, 60s));
        TapHex(hex);
        ASSERT_TRUE(IsOpen(hex));
    }

    /// With the starting coins and what trees sell for.
    void BuildTheWoodLine() {
        // The four tiles cost 4, 5, 6 and 7 coins, 22 in all against the 10 at the start. So the
        // forest is linked straight to the city first, and its sales pay for the rest.
        BuyWhenAffordable(kBetween);
        DragLink(kForest, kCity);
        for (const Hex hex : {Hex{8, 7}, Hex{9, 7}, kSawmill}) BuyWhenAffordable(hex);
        // The direct link goes once the sawmill is bought, so that logs reach the city only by way
        // of the sawmill.
        TapLink(kForest, kCity);
        DragLink(kForest, kSawmill);
        DragLink(kSawmill, kCity);
    }

    static std::string SavedState() {
        Prefs().Flush();
        return Prefs().GetString("PlayerState");
    }
};

TEST_F(FirstLevelTest, ATileCostsOneMoreThanThereAreOpenAndTheExactCoinsSuffice) {
    Launch();
    int refusals = 0;
    Service<SignalBus>().Subscribe<ClickHexWithoutPurchaseSignal>(this, [&] { ++refusals; });

    // Three tiles are open, hence 4. The rounds try 3 coins then 4, 4 then 5, and 5 then 6.
    int price = 4;
    for (const Hex hex : {kBetween, Hex{8, 9}, Hex{8, 10}}) {
        SetCoins(price - 1);
        TapHex(hex);
        EXPECT_FALSE(IsOpen(hex));
        EXPECT_EQ(Coins(), price - 1);

        SetCoins(price++);
        TapHex(hex);
        EXPECT_TRUE(IsOpen(hex));
        EXPECT_EQ(Coins(), 0);
    }

    SetCoins(1000);
    for (const Hex outOfReach : {Hex{5, 12}, Hex{9, 10}}) {
        TapHex(outOfReach);
        EXPECT_FALSE(IsOpen(outOfReach));
    }
    EXPECT_EQ(Coins(), 1000);
    // Only the three taps that were a coin short count; those out of reach raise no signal.
    EXPECT_EQ(refusals, 3);
}

TEST_F(FirstLevelTest, ALinkCrossesATileOnlyOnceItIsBoughtAndATapBreaksIt) {
    Launch();
    DragLink(kForest, kCity);
    EXPECT_FALSE(IsLinked(kForest, kCity));

    TapHex(kBetween);
    DragLink(kForest, kCity);
    EXPECT_TRUE(IsLinked(kForest, kCity));

    TapLink(kForest, kCity);
    EXPECT_FALSE(IsLinked(kForest, kCity));
}

TEST_F(FirstLevelTest, LogsFromTheSawmillEarnCoinsInTheCity) {
    Launch();
    BuildTheWoodLine();
    ASSERT_FALSE(IsLinked(kForest, kCity));
    RunFor(30s);
    ShotOnRequest("first_level");

    const int before = Coins();
    // Nothing is bought meanwhile, so the first change is income from the line.
    ASSERT_TRUE(RunUntil([&] { return Coins() != before; }));
    EXPECT_EQ(Coins() - before, 8);
}

TEST_F(FirstLevelTest, EveryTileCanBeBroughtUnderTheFinger) {
    Launch();
    for (const auto& [hex, tile] : Service<Map>().Tiles()) EXPECT_TRUE(player.BringIntoView(hex));
    EXPECT_TRUE(player.BringIntoView({5, 10}, {13, 10}));
    EXPECT_EQ(Coins(), 10);
}

TEST_F(FirstLevelTest, AfterAQuitAllIsAsItWas) {
    Launch();
    BuildTheWoodLine();
    RunFor(30s);
    auto& wallet = Service<GlobalResourceStorage>();
    wallet.Keys().Add(7);
    wallet.Star().Add(11);
    Service<SignalBus>().Fire(UpgradeBuildingSignal{BuildingAt(kSawmill)});
    RunFor(4s);
    const int coins = Coins();
    JsonValue before = JsonValue::Parse(SavedState());
    const auto openHexes = [] {
        std::vector<Hex> open;
        for (const auto& [hex, tile] : Service<Map>().Tiles()) {
            if (IsOpen(hex)) open.push_back(hex);
        }
        return open;
    };
    const std::vector<Hex> openBefore = openHexes();

    Relaunch();
    // Compared before any time runs, as the next sale would change the sum.
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Service<GlobalResourceStorage>().Keys().Count(), 7);
    EXPECT_EQ(Service<GlobalResourceStorage>().Star().Count(), 11);
    EXPECT_EQ(BuildingAt(kSawmill).Level().Level(), 2);
    EXPECT_TRUE(IsLinked(kForest, kSawmill) && IsLinked(kSawmill, kCity));
    EXPECT_EQ(Service<Map>().OpenTileCount(), 7);

    // This is the state that composition wrote, before anything moved. It lists the open tiles in the map's order.
    JsonValue after = JsonValue::Parse(Prefs().GetString("PlayerState"));
    std::vector<std::string> keys;
    for (const auto& member : *after.If<JsonValue::Object>()) keys.push_back(member.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"levelGuid", "openTiles", "connections", "buildings", "moneyAmount",
                                              "keysAmount", "lastUnlockedSector", "rocketCurrentTask", "quests",
                                              "mountains", "starAmount", "completedQuestsAmount"}));
    EXPECT_EQ(openHexes(), openBefore);
    // The open tiles may be listed in another order, so both lists are emptied here and the tiles
    // are compared above. All the rest must match as text.
    EXPECT_EQ(after.Set("openTiles", {}).Text(), before.Set("openTiles", {}).Text());
}

}  // namespace
}  // namespace tanwick::game
