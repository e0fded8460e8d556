/*
 * Opens chests from a goal, from the shop and straight from the model, and checks both the card
 * show and what reaches the inventory. In the goal tests ClaimAChest starts the show, taps or
 * waiting carry it on, and ExpectTheFirstPack requires the same contents whatever the pace. Other
 * tests supply a pack through the remote settings, move the clock past the waits of the free
 * chests, or draw packs in bulk. Remote settings and preferences have to be in place before
 * Launch.
 */
#include <algorithm>
#include <set>
#include <string>

#include "engine/host/preferences.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/settings/card_settings.h"
#include "game/hud/windows/windows_provider.h"
#include "game/progression/chests/chest_model.h"
#include "game/progression/chests/shop_chest_controller.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/screens/chests/reward_popup.h"
#include "support/game_test.h"
#include "support/screenshots.h"

namespace tanwick::game {
namespace {

class ChestsTest : public GameTest {
protected:
    /// The first goal is met at once, and its reward is a common chest.
    void ClaimAChest() {
        // All hexes of this map are open from the start, which is what meets the goal without any
        // play.
        Launch({.map = {"forest* .* city*"}, .goals = R"([{"type": "OpenAllSectors", "reward": {"isChest": true}}])"});
        Tap("Buttons/Goals");
        RunFor(0.5s);
        Tap("CLAIM");
    }

    // Taps the middle of the screen whatever is there, so it also works in the middle of an
    // animation, when no named control is to be seen.
    void TapChest() { player.Tap(host.screen.size / 2.f); }

    static GlobalResourceStorage& Wallet() { return Service<GlobalResourceStorage>(); }
    // Takes the readable id and converts it. The result is dereferenced unchecked, so the id has
    // to belong to a known item.
    static InventoryItem& Item(const char* id) {
        return *Service<InventoryFeature>().GetItemByGuid(IdToGuidConverter::GetGuid(id));
    }
    static int Cards(const char* id) {
        return Service<InventoryFeature>().GetCardByGuid(Item(id).Settings().guid)->Amount();
    }

    // The pack holds 2 cards of item_saw, 1 of item_remote_controller and 148 stars. The first
    // card of an item is used up to reach level 1, which leaves 2 - 1 = 1 card and 1 - 1 = 0.
    static void ExpectTheFirstPack() {
        EXPECT_EQ(Item("item_saw").Level(), 1);
        EXPECT_EQ(Cards("item_saw"), 1);
        EXPECT_EQ(Item("item_remote_controller").Level(), 1);
        EXPECT_EQ(Cards("item_remote_controller"), 0);
        EXPECT_EQ(Wallet().Star().Count(), 148);
    }
};

TEST_F(ChestsTest, AChestLeftAloneShowsEachCardAndThenAllOfThem) {
    ClaimAChest();
    RunFor(0.3s);
    ShotOnRequest("chest_0");
    TapChest();
    const double began = Time::Now();
    for (const Seconds step : {0.45s, 1.2s, 2.5s}) {
        RunFor(step);
        ShotOnRequest(fmt::format("chest_{:.1f}", Time::Now() - began));
    }
    EXPECT_TRUE(Sees("x2") && Sees("NEW") && Sees("1/1"));
    // The waits add up to 0.45 + 1.2 + 2.5 + 9.5 = 13.65 seconds, shortly before GET is due at
    // about 14.1.
    RunFor(9.5s);
    EXPECT_TRUE(Sees("EXPERIENCE STAR") && Sees("Stock/Label"));
    ASSERT_TRUE(RunUntil([] { return Sees("GET"); }));
    EXPECT_NEAR(Time::Now() - began, 14.1, 0.15);
    RunFor(1s);
    ShotOnRequest("chest_reward");
    Tap("GET");
    ExpectTheFirstPack();
}

TEST_F(ChestsTest, QuickTapsShowEveryCard) {
    ClaimAChest();
    TapChest();
    RunFor(4.2s);
    for (const char* amount : {"x2", "x1", "x148"}) {
        // No time is run between the tap and the check, so a tap has to bring up the full amount
        // at once.
        TapChest();
        EXPECT_TRUE(Sees(amount)) << amount;
    }
    ASSERT_TRUE(RunUntil([] { return Sees("GET"); }, 1s));
    ExpectTheFirstPack();
}

TEST_F(ChestsTest, ATapAfterTheLastCardHoldsItAndTheNextOneMovesOn) {
    ClaimAChest();
    // More taps than the pack has cards, with no pause between them. The last card must then stay
    // until one more tap, so that hasty tapping does not skip it.
    for (int tap = 0; tap < 5; ++tap) TapChest();
    RunFor(2s);
    EXPECT_TRUE(Sees("x148") && !Sees("CardsLeft/Label") && !Sees("GET"));
    TapChest();
    Tap("GET");
    ExpectTheFirstPack();
}

TEST_F(ChestsTest, AQuitInTheMiddleLosesNothing) {
    ClaimAChest();
    // The chest has been claimed but not tapped open. The contents must be there after the
    // restart, so they cannot depend on the show being watched. The stored index has moved on by
    // one, so the next chest does not repeat this pack.
    Relaunch();
    ExpectTheFirstPack();
    EXPECT_EQ(Prefs().GetInt("CurrentIndexCommonChest"), 1);
}

TEST_F(ChestsTest, SurplusCardsBecomeCrystalsAndUnknownLootIsSkipped) {
    SetRemote("jsonEpicChest", R"({"packs": [{"loot": [{"id": "item_tv", "amount": 3}, {"id": "item_lamp", "amount": 9},
                                                       {"id": "item_saw", "amount": 11}, {"id": "star", "amount": 5}]}]})");
    Launch({.map = {"forest* .* city*"}});
    // At the top level an item has no more use for cards, so those in the pack have to be
    // exchanged.
    for (const char* id : {"item_tv", "item_saw"}) {
        while (!Item(id).IsMaxLevel()) Item(id).LevelUp();
    }
    Service<ShopChestController>().ShowChestDescription(ChestType::EpicPrice);
    RunFor(0.3s);
    ShotOnRequest("chest_info");
    Tap("Buy");
    RunFor(0.5s);
    EXPECT_TRUE(Sees("NOT ENOUGH CURRENCY"));

    Wallet().Keys().Add(350);
    Service<ShopChestController>().ShowChestDescription(ChestType::EpicPrice);
    Tap("Buy");
    ExpectError("item_lamp");
    // The 350 crystals just added are all spent on the chest. What remains comes from the surplus:
    // 3 for the cards of item_tv and 2 for the 11 of item_saw. The unknown id costs one logged
    // error and does not stop the stars behind it.
    EXPECT_EQ(Wallet().Keys().Count(), 3 + 2);
    EXPECT_EQ(Wallet().Star().Count(), 5);

    // A second reward joins the cards that are still growing.
    Tap("Skip");
    Service<UIHierarchyProvider>().windowsProvider->rewardPopup->Show({{Wallet().Money().Resource(), 77}});
    RunFor(1.5s);
    EXPECT_TRUE(Sees("+3") && Sees("+2") && Sees("x5") && Sees("x77"));
}

TEST_F(ChestsTest, TheFreeChestReturnsADayLaterAndTheAdChestAfterEightHours) {
    // A stored time that cannot be parsed has to count as a chest that is ready, or the player
    // could wait for ever.
    Prefs().SetString("TimeOpenCommonChestFree", "the day before yesterday");
    Launch({.map = {"forest* .* city*"}});
    auto& chests = Service<ShopChestController>();
    const auto& common = chests.ShopCommonChestController();
    ASSERT_TRUE(common.IsFreeChestAvailable());
    for (const auto& [type, button] : {std::pair{ChestType::CommonFree, "Free"}, {ChestType::CommonReward, "ForAd"}}) {
        chests.ShowChestDescription(type);
        RunFor(0.3s);
        Tap(button);
        RunFor(4s);
        Tap("Skip");
        Tap("GET");
    }
    EXPECT_TRUE(Prefs().GetString("TimeOpenCommonChestFree").starts_with("01/15/2027 08:00:"));
    EXPECT_FALSE(common.IsFreeChestForAdsAvailable());
    // After 23.9 hours the ad chest is long past its eight, while the free one is still short of a
    // day. The remaining 0.1 completes the 24 hours.
    player.StayAway(23.9 * 3600);
    EXPECT_TRUE(common.IsFreeChestForAdsAvailable());
    EXPECT_FALSE(common.IsFreeChestAvailable());
    player.StayAway(0.1 * 3600);
    EXPECT_TRUE(common.IsFreeChestAvailable());
}

TEST_F(ChestsTest, TheShippedPacksKeepToWhatIsAnnouncedAndComeRoundAgain) {
    Launch({.map = {"forest* .* city*"}});
    auto& model = Service<ChestModel>();
    for (const bool epic : {false, true}) {
        const FillingChest& announced = epic ? Service<CardSettings>().epicChest : Service<CardSettings>().commonChest;
        std::vector<const ChestItems*> packs;
        packs.reserve(400);
        std::set<std::string> ids;
        std::size_t entries = 0;
        // Packs are kept by address, so the set below counts a pack once however often it was
        // drawn. This needs the model to hand out references to packs that it keeps.
        for (int i = 0; i < 400; ++i) packs.push_back(epic ? &model.GetEpicPack() : &model.GetCommonPack());
        for (const ChestItems* pack : std::set(packs.begin(), packs.end())) {
            entries += pack->loot.size();
            int commonCards = 0;
            for (const auto& [id, amount] : pack->loot) {
                ids.insert(id);
                const InventoryItem* item = Service<InventoryFeature>().GetItemByGuid(id);
                // Stars are loot without being an inventory item, so the lookup may give null.
                if (item && item->Settings().itemRarity == Rarity::Common) commonCards += amount;
            }
            EXPECT_GE(commonCards, announced.countCommonCard.minimumElements);
            EXPECT_LE(commonCards, announced.countCommonCard.maximumElements);
            EXPECT_TRUE(Wallet().IsStar(pack->loot.back().id));
        }
        // Totals over the distinct packs, so they have to be updated whenever the shipped packs
        // change.
        EXPECT_EQ(entries, epic ? 928U : 700U);
        EXPECT_EQ(ids.size(), epic ? 25U : 22U);
        // Epic packs repeat from the very first one. Common packs begin with starter packs that
        // are given once, so the round leads back to the pack just after them.
        EXPECT_EQ(packs[200], packs[epic ? 0 : ChestModel::kStarterPacks]);
    }
}

}  // namespace
}  // namespace tanwick::game
