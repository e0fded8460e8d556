/*
 * Opens building popups over a small fixture level and compares their joined texts, their tappable
 * controls and the game state behind them. A test may adjust the shared `level`, but has to do so
 * before Launch(level) reads it. OpenPopup then closes what is open, taps the hex and lets a
 * moment pass, after which the text and button helpers read whatever popup is open at that
 * instant. Coins, building levels and stocks are often set straight through the services, so that
 * a test starts one step short of the case it checks.
 */
#include <string>
#include <vector>

#include "engine/inject/signal_bus.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/economy/buildings/kinds/city.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/signals.h"
#include "game/hud/popups/popup_provider.h"
#include "game/hud/popups/popups_controller.h"
#include "game/kit/theme.h"
#include "game/map/map.h"
#include "game/progression/inventory/inventory_feature.h"
#include "support/game_test.h"
#include "support/screenshots.h"

namespace tanwick::game {
namespace {

// These follow the rows of the fixture map below: x counts the cells within a row and y the rows,
// so "chair_workshop*", the fourth cell of the second row, is {3, 1}. A change to that map has to
// move them too.
constexpr Hex kForest{0, 0}, kSawmill{2, 0}, kCity{1, 1}, kWorkshop{3, 1};
constexpr Hex kQuest{0, 2}, kWarehouse{2, 2}, kOtherWarehouse{0, 3}, kEmptyWarehouse{2, 3};

class BuildingPopupsTest : public GameTest {
protected:
    void SetUp() override {
        // The fourth warehouse hex gets no record on purpose and serves as the empty one. The
        // quest wants 2 "tree" and pays 5 crystals and 20 stars, the amounts that the claim tests
        // count on.
        level.records = [](MapDataLayer& map) {
            map.AddQuest(kQuest, {Goods("tree", 2)}, {Goods("crystals", 5), Goods("star", 20)}, 0, 0, 0, 0);
            map.AddWarehouse(kWarehouse, {Goods("tree", 100), Goods("logs", 4), Goods("iron", 12), Goods("fish", 7)});
            map.AddWarehouse(kOtherWarehouse, {Goods("logs", 9)});
        };
    }

    /// Closes what is open first, as it may lie over the building.
    void OpenPopup(Hex hex) {
        Service<PopupsController>().CloseAll();
        TapHex(hex);
        RunFor(0.3s);
    }

    static GameObject& Popups() { return Service<UIHierarchyProvider>().popupProvider->gameObject(); }

    /// Every text in the open popup.
    static std::string Texts() {
        // Joined in hierarchy order, so one comparison checks both the wording and the sequence.
        // An empty result is how the tests tell that no popup is open.
        std::string texts;
        for (const Text* text : Popups().GetComponentsInChildren<Text>()) {
            texts += (texts.empty() ? "" : "|") + text->GetText();
        }
        return texts;
    }
    // Matches across the separators, so "GET|FIND THE ITEM" also requires the two texts to be
    // neighbours. A bare digit would match inside a longer number as well.
    static bool Says(std::string_view part) { return Texts().find(part) != std::string::npos; }
    // Sees has to come first, as the result of Find is dereferenced without a check of its own.
    static bool CanTap(std::string_view path) { return Sees(path) && Player::Find(path)->tappable; }

    static int LevelOf(Hex hex) { return BuildingAt(hex).Level().Level(); }
    static GlobalResourceStorage& Wallet() { return Service<GlobalResourceStorage>(); }
    static InventoryItem& Saw() { return *Service<InventoryFeature>().GetItem(InventoryItemType::Saw); }

    // Leaves the quest filled, unclaimed and with its popup open. Claim has to stay hidden until
    // the second unit has arrived, so the wait for the button is also the wait for the delivery.
    void FillTheQuest() {
        DragLink(kForest, kQuest);
        OpenPopup(kQuest);
        EXPECT_FALSE(Sees("Buttons/Claim"));
        ShotOnRequest("popup_quest");
        ASSERT_TRUE(RunUntil([] { return Sees("Buttons/Claim"); }));
        EXPECT_EQ(Stock(kQuest, "tree"), 2);
    }

    FixtureLevel level{.map = {"forest* .* sawmill* .*", ".* city* .* chair_workshop*", "quest* .* warehouse* .*",
                               "warehouse* .* warehouse* ."}};
};

TEST_F(BuildingPopupsTest, OneIsOpenAtATimeUntilTheMapIsTouchedOrTheBoostStarts) {
    Launch(level);
    TapHex(kSawmill);
    EXPECT_TRUE(Says("Sawmill"));
    TapHex({1, 0});
    EXPECT_EQ(Texts(), "");

    OpenPopup(kCity);
    // The popup has to stand centred above its building: hardly any offset in x, and a clear one
    // in y.
    const Vec2 fromBuilding = Vec2(Popups().Find("CityPopup")->transform().Position()) - Player::PointOf(kCity);
    EXPECT_NEAR(fromBuilding.x, 0, 0.1);
    EXPECT_GT(fromBuilding.y, 10);
    // A tap on the popup's own heading must not count as a touch of the map, which would close it.
    player.Tap(Vec2(Popups().Find("Heading")->transform().Position()));
    EXPECT_TRUE(Says("City"));
    // Tapped without CloseAll, unlike OpenPopup, to show that the new popup replaces the old one
    // by itself.
    TapHex(kSawmill);
    EXPECT_TRUE(Says("Sawmill") && !Says("City"));
    Service<SignalBus>().Fire(X2BoostActivateSignal{});
    EXPECT_EQ(Texts(), "");

    Service<PopupsController>().SetIsBlockedByTutorial(true);
    TapHex(kForest);
    EXPECT_EQ(Texts(), "");
}

TEST_F(BuildingPopupsTest, AnUpgradeCostsThePriceShownAndNeverAShortWallet) {
    level.map = {"forest*:3 .* .:2"};
    // The records name hexes in the third and fourth rows, which this one-row map does not have.
    level.records = {};
    level.coins = 120;
    Launch(level);
    Service<SignalBus>().Fire(ClickOnBuildingSignal{BuildingAt(kForest)});
    RunFor(0.3s);
    // The time is followed by what the next level takes off it: 3s. with -0.5s. here becomes 2.5s.
    // after the upgrade. The last number is the price, so 120 coins become 120 - 36 = 84.
    EXPECT_EQ(Texts(), "Forest|LEVEL 1|3s.|-0.5s.|1|Sells for|3 <sprite name=coin>|36 <sprite name=coin>");
    Tap("UpgradeRow/Upgrade");
    EXPECT_EQ(LevelOf(kForest), 2);
    EXPECT_EQ(Coins(), 84);
    EXPECT_TRUE(Says("LEVEL 2|2.5s.|-0.3s.") && Says("66 <sprite name=coin>")) << Texts();

    // One coin short of the 66 shown. The tap must then change neither level nor wallet, and the
    // single coin added afterwards has to bring the arrow back without the popup being opened
    // again.
    Wallet().Money().Set(65);
    EXPECT_FALSE(Popups().Find("LevelUpArrow"));
    Tap("UpgradeRow/Upgrade");
    EXPECT_EQ(LevelOf(kForest), 2);
    EXPECT_EQ(Coins(), 65);
    EXPECT_FALSE(CanTap("UpgradeRow/Upgrade"));
    Wallet().Money().Add(1);
    EXPECT_TRUE(Popups().Find("LevelUpArrow"));
}

TEST_F(BuildingPopupsTest, AnUpgradeForAnAdNeedsTheWholeAdAndCostsThePriceShownOrAllOfAShortWallet) {
    level.coins = 1000;
    Launch(level);
    OpenPopup(kForest);
    ShotOnRequest("popup_mine");
    EXPECT_TRUE(Says("30 <sprite name=coin>")) << Texts();
    Tap("UpgradeRow/Ad");
    // Closed after one second, the ad counts as not watched, so level and coins stay as they were.
    // The second time it is left to run for 3.2 seconds, and the level rises without a tap on
    // Close.
    RunFor(1s);
    Tap("Close");
    RunFor(0.3s);
    EXPECT_EQ(LevelOf(kForest), 1);
    EXPECT_EQ(Coins(), 1000);

    Tap("UpgradeRow/Ad");
    RunFor(3.2s);
    EXPECT_TRUE(Says("LEVEL 2") && Says("55 <sprite name=coin>")) << Texts();
    EXPECT_EQ(Coins(), 1000 - 30);

    // The next level is priced at 55. With 15 coins the plain upgrade is barred, while the ad
    // still grants the level and takes the 15 there are, leaving 0 and not a debt.
    Wallet().Money().Set(15);
    OpenPopup(kForest);
    EXPECT_FALSE(CanTap("UpgradeRow/Upgrade"));
    Tap("UpgradeRow/Ad");
    RunFor(3.2s);
    EXPECT_TRUE(Says("LEVEL 3")) << Texts();
    EXPECT_EQ(Coins(), 0);
}

TEST_F(BuildingPopupsTest, TheItemGatesTheLevelsAndTheTopLevelHasNoButtons) {
    Launch(level);
    // Plenty of coins, so that a missing upgrade button can be put down to the missing item and
    // not to the price.
    Wallet().Money().Set(12345);
    BuildingAt(kSawmill).Level().LevelUpCustom(3);
    OpenPopup(kSawmill);
    ShotOnRequest("popup_find_item");
    EXPECT_TRUE(Says("GET|FIND THE ITEM"));
    EXPECT_FALSE(CanTap("UpgradeRow/Upgrade") || Sees("UpgradeRow/Ad") || Popups().Find("LevelUpArrow"));

    // The first level of the item lets one more upgrade through. After it the popup asks for a
    // level 2 item, so item and building have to rise in turn.
    Saw().LevelUp();
    OpenPopup(kSawmill);
    ShotOnRequest("popup_item");
    Tap("UpgradeRow/Upgrade");
    RunFor(0.3s);
    ShotOnRequest("popup_item_level");
    EXPECT_TRUE(Says("Lvl 1|REQUIRES LV. 2 ITEM")) << Texts();

    // Sets the building's level, opens its popup by signal and returns the sprites of the star row
    // in order, so that number, fill and colour are compared at once.
    const auto stars = [](Hex hex, int buildingLevel) {
        BuildingAt(hex).Level().LevelUpCustom(buildingLevel);
        Service<SignalBus>().Fire(ClickOnBuildingSignal{BuildingAt(hex)});
        std::vector<Sprite> shown;
        for (const Image* star : Popups().Find("Stars")->GetComponentsInChildren<Image>()) {
            shown.push_back(star->GetSprite());
        }
        return shown;
    };
    EXPECT_EQ(stars(kSawmill, 5), (std::vector<Sprite>{"star", "star", "icons/star_empty"}));
    EXPECT_EQ(stars(kSawmill, 9), std::vector<Sprite>(3, "icons/star_red"));
    RunFor(0.3s);
    ShotOnRequest("popup_max");
    EXPECT_TRUE(Says("LEVEL MAX"));
    EXPECT_FALSE(Sees("UpgradeRow/Upgrade") || Sees("UpgradeRow/Ad"));
}

TEST_F(BuildingPopupsTest, AFactoryCountsEachOfItsOwnInputs) {
    Launch(level);
    OpenPopup(kWorkshop);
    ShotOnRequest("popup_two_inputs");
    EXPECT_EQ(Popups().Find("Inputs")->ChildCount(), 2);

    OpenPopup(kSawmill);
    EXPECT_EQ(Popups().Find("Inputs")->ChildCount(), 1);
    const auto& counter = Popups().Find("Count")->RequireComponent<Text>();
    EXPECT_EQ(counter.GetText(), "0/1");
    EXPECT_EQ(counter.GetColor(), theme::kRedInk);
    // Put straight into the factory's input while the popup stays open. The same text object is
    // read before and after, so the popup has to refresh in place: 0/1 in red turns into 2/1 in
    // green.
    BuildingAt(kSawmill).Generator()->InData().front().storage->Add(2);
    RunFor(0.3s);
    ShotOnRequest("popup_factory");
    EXPECT_EQ(counter.GetText(), "2/1");
    EXPECT_EQ(counter.GetColor(), theme::kGreenInk);
}

TEST_F(BuildingPopupsTest, ACityLevelsUpForNothingOnceItsSalesReachTheTarget) {
    Launch(level);
    ResourceStorage& sales = dynamic_cast<City&>(BuildingAt(kCity)).CityModel().ExchangeStorage();
    // One short of the target of 150, so the first goods to arrive over the link make the city
    // ready.
    sales.Set(149);
    DragLink(kForest, kCity);
    OpenPopup(kCity);
    EXPECT_EQ(Texts(), "City|LEVEL 1|Trade bonus|x1.00|+0.1|Sell goods to reach level 2|149/150");
    ASSERT_TRUE(RunUntil([] { return CanTap("Progress/Upgrade"); }));
    ShotOnRequest("popup_city_ready");

    // Read right before the tap, so that earlier trade is not mistaken for a cost of the upgrade.
    // The new level starts its count again at 0/600.
    const int coins = Coins();
    Tap("Progress/Upgrade");
    EXPECT_EQ(Texts(), "City|LEVEL 2|Trade bonus|x1.10|+0.1|Sell goods to reach level 3|0/600");
    EXPECT_EQ(Coins(), coins);

    BuildingAt(kCity).Level().LevelUpCustom(10);
    OpenPopup(kCity);
    // The link is still in place during these five seconds, yet at the top level no target,
    // counter or next bonus may appear.
    RunFor(5s);
    ShotOnRequest("popup_city_max");
    EXPECT_EQ(Texts(), "City|LEVEL MAX|Trade bonus|x2.20");
}

TEST_F(BuildingPopupsTest, AQuestIsClaimedWhenItsLastUnitArrives) {
    // Written before Launch so that the game starts with ads unavailable. Double then only shows a
    // notice, and the reward is still there to be claimed.
    WriteDataFile("settings.json", R"({"ads": {"available": false}})");
    Launch(level);
    FillTheQuest();
    ShotOnRequest("popup_quest_done");
    Tap("Buttons/Double");
    RunFor(0.3s);
    EXPECT_TRUE(Sees("ADS NOT AVAILABLE"));

    Tap("Buttons/Claim");
    EXPECT_EQ(Texts(), "");
    EXPECT_EQ(Wallet().Keys().Count(), 5);
    EXPECT_EQ(Wallet().Star().Count(), 20);
    // The payment is immediate, but the quest leaves the map some time later, hence the wait.
    EXPECT_TRUE(RunUntil([] { return !Map::IsBuildingExists(BuildingAt(kQuest)); }));
}

TEST_F(BuildingPopupsTest, ADoubledQuestIsPaidOnceWhateverIsPressedDuringTheAd) {
    Launch(level);
    FillTheQuest();
    Tap("Buttons/Double");
    // Raising Clicked directly gets past the ad that lies over the buttons. Paid once and doubled,
    // the reward is 2 x 5 = 10 crystals; a further payment would show as a higher count.
    for (const char* name : {"Double", "Claim"}) Popups().Find(name)->RequireComponent<Button>().Clicked.Raise();
    EXPECT_EQ(Wallet().Keys().Count(), 0);
    RunFor(8s);
    EXPECT_EQ(Wallet().Keys().Count(), 10);
    EXPECT_EQ(Texts(), "");
}

TEST_F(BuildingPopupsTest, EachWarehouseListsItsOwnGoods) {
    Launch(level);
    OpenPopup(kWarehouse);
    ShotOnRequest("popup_warehouse");
    EXPECT_TRUE(Says("100|4|")) << Texts();
    OpenPopup(kOtherWarehouse);
    EXPECT_EQ(Texts(), "Warehouse|IN STORE|9");
    // Opened right after the warehouse that holds 9, so a row left over from that popup would be
    // noticed.
    OpenPopup(kEmptyWarehouse);
    ShotOnRequest("popup_warehouse_empty");
    EXPECT_TRUE(Says("empty") && !Says("9"));
}

}  // namespace
}  // namespace tanwick::game
