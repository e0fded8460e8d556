/*
 * Plays through the item, inventory, upgrade and settings windows by tapping what a player would
 * see, then checks both the texts and the state behind them. Helpers set up owned items, cards and
 * currencies directly, so that each test starts just short of the purchase it is about. `Open`
 * taps and waits for the window to settle, and most steps depend on the window opened by the step
 * before. Relaunches in between show which results were saved.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/core/screen.h"
#include "engine/host/device.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/progression/upgrades/level_upgrades_service.h"
#include "game/screens/inventory/inventory_popup.h"
#include "support/game_test.h"
#include "support/screenshots.h"

namespace tanwick::game {
namespace {

using enum InventoryItemType;

constexpr Hex kForest{0, 0};

class ScreensTest : public GameTest {
protected:
    /// No offer opens over the window under test.
    ScreensTest() { SetRemote("totalCountOffers", 0); }

    static FixtureLevel Level(int coins = 100) { return {.map = {"forest* .* city*"}, .coins = coins}; }
    static GlobalResourceStorage& Wallet() { return Service<GlobalResourceStorage>(); }
    static InventoryItem& Item(InventoryItemType type) { return *Service<InventoryFeature>().GetItem(type); }
    static InventoryCardStorage& Cards(InventoryItemType type) { return *Service<InventoryFeature>().FindCard(type); }

    // Levels are only raised: an item already at or above `level` stays as it is. Cards are added
    // to those it has, and are given after the level-ups.
    static void Give(InventoryItemType type, int level, int cards = 0) {
        while (Item(type).Level() < level) Item(type).LevelUp();
        if (cards > 0) Cards(type).Accrue(cards);
    }

    /// Taps, and lets the window that opens come to rest.
    void Open(const std::string& pathOrText) {
        Tap(pathOrText);
        RunFor(0.4s);
    }
};

TEST_F(ScreensTest, AnItemIsUpgradedFromItsBuildingAndLiftsTheCap) {
    // With a million coins it is the cap, not the price, that stops the forest at level 4.
    Launch(Level(1'000'000));
    Give(Saw, 1, 2);
    Wallet().Star().Set(25);
    TapHex(kForest);
    RunFor(0.4s);
    while (BuildingAt(kForest).Level().Level() < 4 && !HasFailure()) Open("UpgradeRow/Upgrade");
    // `player.Tap` reports a failed tap as false, which lets a test expect it.
    EXPECT_FALSE(player.Tap("UpgradeRow/Upgrade"));

    Open("UpgradeRow/Item");
    ShotOnRequest("item_saw");
    EXPECT_TRUE(Sees("MAX 4") && Sees("MAX 5") && Sees("lvl 1/12"));
    Open("UPGRADE");
    EXPECT_TRUE(Sees("Trees, logs and boards sell for x1.2 the price"));
    // The upgrade took 20 of the 25 stars and one of the two cards.
    EXPECT_EQ(Wallet().Star().Count(), 5);
    EXPECT_EQ(Cards(Saw).Amount(), 1);

    Open("Close");
    TapHex(kForest);
    RunFor(0.4s);
    // One more level than the cap allowed before the saw was upgraded.
    Open("UpgradeRow/Upgrade");
    EXPECT_EQ(BuildingAt(kForest).Level().Level(), 5);
}

TEST_F(ScreensTest, CrystalsBuyExactlyWhatIsMissing) {
    Launch(Level());
    // The next level needs 3 cards and 60 stars, so with 1 card and 50 stars exactly 2 and 10 are
    // missing. Buying them costs 14 crystals, one more than there are at first.
    Give(Saw, 2, 1);
    Wallet().Star().Set(50);
    Wallet().Keys().Set(13);
    const auto askForMissing = [this] {
        Open("ITEMS");
        Open("Items/Saw");
        Open("UPGRADE");
    };

    askForMissing();
    ShotOnRequest("item_missing");
    EXPECT_EQ(TextOf("Missing/Card/Cards"), "2");
    EXPECT_EQ(TextOf("Missing/Card/Stars"), "10");
    EXPECT_TRUE(Sees("/ 14"));
    // Too few crystals lead to the shop, with nothing taken and nothing received.
    Open("BUY");
    EXPECT_FALSE(Sees("UPGRADE") || Sees("Received"));
    EXPECT_EQ(Wallet().Keys().Count(), 13);
    EXPECT_TRUE(Sees("SHOP"));
    Open("Close");

    Wallet().Keys().Set(15);
    askForMissing();
    // Closing the window instead of buying must leave the item at level 2 and the upgrade still on
    // offer.
    Open("Close");
    EXPECT_EQ(Item(Saw).Level(), 2);
    Open("UPGRADE");
    Open("BUY");
    Open("Close");
    EXPECT_TRUE(Sees("Level 3"));

    // The saved balances follow from the purchase: 15 - 14 = 1 crystal, 50 + 10 - 60 = 0 stars and
    // 1 + 2 - 3 = 0 cards.
    Relaunch();
    EXPECT_EQ(Item(Saw).Level(), 3);
    EXPECT_EQ(Wallet().Keys().Count(), 1);
    EXPECT_EQ(Wallet().Star().Count(), 0);
    EXPECT_EQ(Cards(Saw).Amount(), 0);
}

TEST_F(ScreensTest, AMaxedItemTakesNoTapAndALockedOneLeavesTheInventory) {
    Launch(Level());
    Give(Saw, Item(Saw).MaxLevel());
    Give(Sheep, 1, 5);
    Give(Chisel, 2);
    Give(Backpack, 1);
    Give(CoinWatch, 1);
    Wallet().Star().Set(100);
    Open("ITEMS");
    ShotOnRequest("items");
    Open("Items/Backpack");
    ShotOnRequest("item_backpack");
    Open("Close");
    Open("Items/Saw");
    ShotOnRequest("item_max");
    EXPECT_FALSE(player.Tap("MAX"));
    Open("Close");

    RecyclingList& list =
        *Scenes().FindComponent<InventoryPopup>()->gameObject().GetComponentInChildren<RecyclingList>();
    // Scrolled away from the top, so that the check after closing the item can tell a kept
    // position from a reset one.
    list.JumpTo(3);
    Open("Items/Iron Hammer");
    ShotOnRequest("item_locked");
    Open("Close");
    EXPECT_EQ(list.FirstVisibleIndex(), 3);

    Open("Items/Iron Hammer");
    // The button of a locked item closes the inventory as well as the item's own window.
    Open("LOCKED");
    EXPECT_FALSE(Sees("LOCKED") || Sees("To be received"));
}

TEST_F(ScreensTest, ALevelUpgradeIsBoughtActsAndSurvivesARestart) {
    // Enough for the first upgrade at 75 and, with 5 coins left, not for the next one at 80.
    FixtureLevel level = Level(80);
    level.upgrades = R"([{"id": 1, "type": "GeneratorSpeed", "resource": "tree", "x": 5, "price": 75},
                         {"id": 2, "type": "TradeBonusResource", "resource": "logs", "x": 25, "price": 80},
                         {"id": 3, "type": "TradeBonusAll", "x": 10, "price": 12500},
                         {"id": 4, "type": "MapCoin", "x": 50, "price": 900},
                         {"id": 5, "type": "Investor", "x": 20, "price": 1500}])";
    Launch(level);
    // The building is looked up on every call, because the relaunch below replaces the scene it
    // belongs to. `before` is a plain number and stays valid.
    const auto interval = [] { return BuildingAt(kForest).Generator()->CalculateInterval(); };
    const float before = interval();
    Open("UPGRADES");
    ShotOnRequest("upgrades");
    Open("75");
    EXPECT_EQ(Coins(), 5);
    EXPECT_LT(interval(), before);
    EXPECT_FALSE(Sees("+5%") || player.Tap("80"));

    Relaunch();
    EXPECT_LT(interval(), before);
    Open("UPGRADES");
    EXPECT_FALSE(Sees("+5%"));
    // Each label has to match how the button shows its price: 12500 is shortened to 12.5K while
    // 1500 is written out.
    for (const auto& [shown, price] : {std::pair{"80", 80}, {"12.5K", 12500}, {"900", 900}, {"1500", 1500}}) {
        // Exactly the price, so having just enough must be accepted.
        Wallet().Money().Set(price);
        Open(shown);
    }
    ShotOnRequest("upgrades_empty");
    EXPECT_TRUE(Sees("ALL UPGRADES BOUGHT!"));
}

TEST_F(ScreensTest, EveryWindowOpensAndClosesOnScreensOfAnyShape) {
    Launch(Level());
    Give(Saw, 1);
    for (const Vec2 size : {Vec2(540, 1260), Vec2(900, 1200)}) {
        // The size changes while the game runs, so the open scene has to adapt without a relaunch.
        host.screen = Screen::OfSize(size);
        RunFrames(2);
        for (const std::vector<std::string>& way :
             {std::vector<std::string>{"ITEMS", "Items/Saw", "UPGRADE"}, {"UPGRADES"}, {"Settings"}}) {
            for (const std::string& step : way) {
                Open(step);
                // The name joins the screen height and the last part of the path: "Items/Saw"
                // gives "1260_Saw". Without a slash `find` returns `npos`, and adding 1 wraps to
                // 0, so the whole step is used.
                ShotOnRequest(std::to_string(static_cast<int>(size.y)) + "_" + step.substr(step.find('/') + 1));
            }
            // Every step opened a window of its own on top of the last, so it takes as many
            // closings to get back.
            for (std::size_t i = 0; i < way.size(); ++i) Open("Close");
        }
    }
}

TEST_F(ScreensTest, VibrationGivesASampleOnlyWhenSwitchedOn) {
    Launch(Level());
    Open("Settings");
    ShotOnRequest("settings");
    // Opening the window may have vibrated too; from here on only the switch counts.
    host.vibrations.clear();
    Tap("Vibration");
    EXPECT_FALSE(PlayerPrefsService::IsHaptic() || Haptics::Enabled());
    EXPECT_TRUE(host.vibrations.empty());
    Tap("Vibration");
    EXPECT_EQ(host.vibrations, std::vector{HapticPreset::MediumImpact});

    // A tap near the corner, beside the panel, closes the window.
    player.Tap(Vec2(10, 10));
    EXPECT_FALSE(Sees("SETTINGS"));
}

}  // namespace
}  // namespace tanwick::game
