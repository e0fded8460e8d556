/*
 * Buys from the shop, the offer popups and the buttons on the HUD, and compares what was shown
 * with what was granted. Real purchases go through a sheet that `AnswerSheet` confirms or cancels,
 * while those for crystals act at once. Offers are started by `StartOffer` and then followed
 * through popup, HUD, shop, absence and relaunch until they are bought or run out. Windows can
 * stack up, so many steps hide them all before looking at what lies below.
 */
#include <string>

#include "game/economy/income/gpm_service.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/foundation/signals.h"
#include "game/hud/format/formatting.h"
#include "game/hud/windows/windows_provider.h"
#include "game/monetisation/catalogue/offer_settings.h"
#include "game/monetisation/offer_test.h"
#include "game/screens/offers/left_hud_controller.h"
#include "game/screens/offers/offer_offline_popup.h"
#include "game/screens/offers/offer_pack_popup.h"
#include "game/screens/rate_us/custom_rate_us_popup.h"
#include "game/sdk/zandor_wrapper.h"
#include "support/screenshots.h"

namespace tanwick::game {
namespace {

class ShopTest : public OfferTest {
protected:
    static WindowsProvider& Windows() { return *Service<UIHierarchyProvider>().windowsProvider; }
    static ResourceStorage& Keys() { return Service<GlobalResourceStorage>().Keys(); }

    void Open(const std::string& path) {
        Tap(path);
        RunFor(0.6s);
    }
    // Takes the name without its common prefix: "start" becomes "tanwick_offer_start". The offer
    // is made the chosen one before it is started, and the second that follows leaves its popup
    // open, which callers have to close.
    void StartOffer(const std::string& offer) {
        Cards("item_remote_controller").Accrue(1);
        auto& offers = Service<OfferController>();
        offers.SetOfferByPriority(Service<IOfferSettings>().GetOffer("tanwick_offer_" + offer));
        offers.TryStartOffer(false, false, true);
        RunFor(1s);
    }
};

TEST_F(ShopTest, EveryCurrencyPackGrantsWhatItShows) {
    Launch({.map = {"forest* .* city*"}});
    Service<GPMService>().SetGPM(500);
    Open("Top/Coins");
    ShotOnRequest("shop_coins");
    Tap("tanwick_coin_pack1/Buy");
    RunFor(0.4s);
    EXPECT_TRUE(Sees("NOT ENOUGH CURRENCY"));

    // Covers all three packs, so no purchase in the loop fails for lack of crystals.
    Keys().Set(1000);
    for (int size = 1; size <= 3; ++size) {
        const std::string pack = fmt::format("tanwick_coin_pack{}", size);
        // Worked out before buying, as the amount is added to the current balance. The label has
        // to be in plain digits, because `std::stoi` stops at the first other character.
        const int expected = Coins() + std::stoi(TextOf(pack + "/Row/Amount"));
        Open(pack + "/Buy");
        EXPECT_EQ(Coins(), expected) << pack;
    }
    Open("Close");

    Open("Top/Crystals");
    ShotOnRequest("shop_crystals");
    Keys().Set(0);
    Open("tanwick_crystals_pack1/Buy");
    ShotOnRequest("shop_sheet");
    // A cancelled sheet must grant nothing.
    AnswerSheet("Cancel");
    RunFor(0.6s);
    EXPECT_EQ(Crystals(), 0);
    for (int size = 1; size <= 6; ++size) {
        const std::string pack = fmt::format("tanwick_crystals_pack{}", size);
        const ResourceOffer& goods = Service<IOfferSettings>().GetOffer(pack)->resources[0];
        EXPECT_EQ(TextOf(pack + "/Row/Amount"), IntExtension::ToKFormat(goods.count));
        // The row shows `count`, but the purchase adds `Total()`, so label and balance are checked
        // against different figures.
        const int expected = Crystals() + goods.Total();
        Open(pack + "/Buy");
        AnswerSheet("Confirm");
        RunFor(0.6s);
        EXPECT_EQ(Crystals(), expected) << pack;
    }
}

TEST_F(ShopTest, TheCommonChestIsFreeOnceAndTheEpicOneCostsCrystals) {
    LaunchSmallLevel();
    Open("SHOP");
    ShotOnRequest("shop_chests");
    Tap("EPIC CHEST/Buy");
    RunFor(0.4s);
    EXPECT_TRUE(Sees("NOT ENOUGH CURRENCY"));

    Open("COMMON CHEST/Free");
    EXPECT_GT(Stars(), 0);
    // The opened chest leaves windows behind; the shop is opened afresh to see the chest's new
    // button.
    Windows().HideAllWindows();
    Open("SHOP");
    EXPECT_FALSE(Sees("COMMON CHEST/Free"));
    EXPECT_TRUE(Sees("COMMON CHEST/ForAd"));
}

TEST_F(ShopTest, AnOfferShowsInItsPopupOnTheHudAndInTheShopUntilItIsBought) {
    const std::string offer = "tanwick_offer_rare_universal_fish";
    LaunchSmallLevel();
    StartOffer("rare_universal_fish");
    ShotOnRequest("offer_pack");
    Open("Info");
    ShotOnRequest("offer_info");
    // The full path picks the button of the info panel; the pack's popup is still open below it
    // and has a `Close` of its own.
    Open("OfferInfo/SafeArea/Panel/Close");
    Open("Close");
    ShotOnRequest("offer_hud");
    const std::string timeLeft = TextOf("Left/" + offer);
    player.StayAway(120);
    // A little more than a second, so that a countdown that moves once a second has changed.
    RunFor(1.1s);
    Windows().HideAllWindows();
    EXPECT_NE(TextOf("Left/" + offer), timeLeft);
    // A started offer has to outlast the run, with its button back on the HUD.
    Relaunch();
    Windows().HideAllWindows();

    Open("Left/" + offer);
    EXPECT_TRUE(Sees("OfferPack/Backdrop"));
    Open("Close");
    Open("SHOP");
    ShotOnRequest("shop_offer");
    Open("Price/Buy");
    AnswerSheet("Confirm");
    RunFor(0.6s);
    EXPECT_GT(CardsReceived("item_fishing_rod"), 0);
    Windows().HideAllWindows();
    Open("SHOP");
    EXPECT_FALSE(Sees("Price/Buy") || Sees(offer));
}

TEST_F(ShopTest, TheHudHoldsSoManyOffersOpensThemInTurnAndDropsThemWhenTheyEnd) {
    // The limit has to be in place before the launch. With room for two, the third offer started
    // below gets no button.
    SetRemote("countOffersInMainScreen", 2);
    LaunchSmallLevel();
    // With no offer running yet, this must do nothing instead of opening an empty popup.
    Service<LeftHudController>().OpenActiveOffer();
    EXPECT_FALSE(Windows().IsAnyWindowOpened());
    for (const char* offer : {"start", "epic_traveller", "legendary_cap"}) {
        StartOffer(offer);
        Open("Close");
    }
    EXPECT_FALSE(Sees("tanwick_offer_legendary_cap"));
    // Two offers take turns, so the third opening is back at the first. Of the two, just the
    // traveller pack shows a countdown.
    for (const char* title : {"STARTER PACK", "TRAVELLER PACK", "STARTER PACK"}) {
        Windows().HideAllWindows();
        Service<LeftHudController>().OpenActiveOffer();
        RunFor(0.6s);
        EXPECT_TRUE(Sees(title));
        EXPECT_EQ(Sees("Banner/Countdown/Label"), title == std::string("TRAVELLER PACK"));
    }

    // Nearly 28 hours, long enough for both offers to end, the one without a visible countdown
    // included.
    player.StayAway(100000);
    RunFor(1.1s);
    EXPECT_FALSE(Sees("OfferPack/Backdrop") || Sees("tanwick_offer_start") || Sees("tanwick_offer_epic_traveller"));
}

TEST_F(ShopTest, AClosedOffersCountdownStandsStillAndCatchesUpWhenItOpensAgain) {
    LaunchSmallLevel();
    StartOffer("epic_traveller");
    const GameObject& popup = Service<OfferPackPopup>().gameObject();
    // The label is kept by reference and read while the popup is closed, so closing may hide the
    // popup but not destroy it.
    const Text& countdown = *popup.Find("Countdown")->GetComponentInChildren<Text>();
    const std::string closedAt = countdown.GetText();
    Open("Close");
    // More than a full minute, so that even a label showing whole minutes would have moved if it
    // were still running.
    RunFor(61s);
    EXPECT_EQ(countdown.GetText(), closedAt);

    Service<LeftHudController>().OpenActiveOffer();
    RunFor(0.6s);
    EXPECT_TRUE(popup.ActiveSelf());
    EXPECT_NE(countdown.GetText(), closedAt);
}

TEST_F(ShopTest, AnItemsOfferGrantsWhatItShowsAndKeepsNoFiguresForAnItemWithoutOne) {
    LaunchSmallLevel();
    const auto show = [this](InventoryItem& item) {
        Service<OfferOfflinePopup>().Show(item);
        RunFor(0.6s);
    };
    InventoryItem& watch = *Service<InventoryFeature>().GetItem(InventoryItemType::CoinWatch);
    show(watch);
    ShotOnRequest("offer_item");
    const std::string cards = TextOf("Inset/Cards");
    Open("Buy");
    AnswerSheet("Confirm");
    RunFor(0.6s);
    EXPECT_FALSE(Sees("ItemOffer/Backdrop"));
    // A purchase may create the item itself, which counts as one card here: 9 cards left plus the
    // new watch must have been shown as "x 10".
    const int received = Service<InventoryFeature>().FindCard(watch.Settings().guid)->Amount() + watch.Exists();
    EXPECT_EQ(cards, fmt::format("x {}", received));

    Windows().HideAllWindows();
    auto& items = Service<InventoryFeature>().Items();
    // Looks for an item that no offer belongs to. The popup has just shown the watch's figures,
    // and must not keep them for this one.
    const auto plain = std::ranges::find_if(items, [](const InventoryItem& item) {
        return !Service<IOfferSettings>().GetOfferByItemID(item.Settings().guid);
    });
    ASSERT_NE(plain, items.end());
    show(*plain);
    EXPECT_FALSE(Sees(cards));
}

TEST_F(ShopTest, NoAdsIsOfferedOnceARunSurvivesACutOpeningAndGoesWhenBought) {
    LaunchSmallLevel();
    EXPECT_FALSE(Sees("NoAdsButton"));
    ZandorWrapper::AdsManager().OnInterstitialClose.Raise();
    // Long enough for the popup to appear, but it is hidden before its opening has run to the end.
    // When it is opened again below, every line must still turn up.
    RunFor(0.8s);
    ASSERT_TRUE(Sees("NO ADS"));
    Windows().HideAllWindows();
    // A second ad in the same run does not bring the offer up again.
    ZandorWrapper::AdsManager().OnInterstitialClose.Raise();
    RunFor(0.2s);
    EXPECT_FALSE(Windows().IsAnyWindowOpened());

    Open("NoAdsButton");
    // The wait gives the opening time to reach its last part, the refusal.
    RunFor(3.5s);
    ShotOnRequest("offer_no_ads");
    EXPECT_TRUE(Sees("+5000 ITEMS STARS") && Sees("+500 CRYSTALS") && Sees("AND A BONUS") && Sees("No, thanks"));
    Open("Buy");
    AnswerSheet("Confirm");
    RunFor(0.6s);
    EXPECT_FALSE(Windows().IsAnyWindowOpened() || Sees("NoAdsButton"));
    Relaunch();
    EXPECT_FALSE(Sees("NoAdsButton"));
}

TEST_F(ShopTest, OnlyAPoorRatingIsAskedAboutSupportAndOnlyARatingIsRemembered) {
    LaunchSmallLevel();
    const auto ask = [this] {
        Windows().customRateUsPopup->gameObject().SetActive(true);
        RunFor(0.6s);
    };
    ask();
    Open("Star3");
    ShotOnRequest("rate_us");
    // Picking stars without sending them is no rating, so nothing is remembered.
    Open("Close");
    EXPECT_FALSE(PlayerPrefsService::IsCustomRateUsShown());

    ask();
    Open("Star3");
    Open("Rate");
    // Three stars lead to one more question after rating; with four, below, the window closes
    // straight away.
    Open("No");
    EXPECT_TRUE(PlayerPrefsService::IsCustomRateUsShown());

    ask();
    Open("Star4");
    Open("Rate");
    EXPECT_FALSE(Windows().IsAnyWindowOpened());
}

}  // namespace
}  // namespace tanwick::game
