/*
 * Buys from a test store and checks that the goods arrive once, whatever interrupts the purchase.
 * A confirmed sheet puts a payment into the store's ledger, the goods are granted and saved in the
 * preferences, and after that the payment is confirmed. A payment left unconfirmed is taken up
 * again by a later launch, and a saved list of granted transactions tells which ones are settled.
 * To get between these steps, tests kill the game, replace or block its data files, or restart the
 * level. Further tests compare what packs show with what they grant.
 */
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "engine/host/preferences.h"
#include "game/economy/income/gpm_service.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/prefs/saved_record.h"
#include "game/hud/windows/windows_provider.h"
#include "game/monetisation/catalogue/offer_settings.h"
#include "game/monetisation/offer_test.h"
#include "game/monetisation/offers/offer_helper.h"
#include "game/monetisation/offers/pack_cell_builder.h"
#include "game/monetisation/purchases/in_app_service.h"
#include "game/monetisation/signals.h"
#include "services/sdk/ad_service.h"
#include "services/store/store_ledger.h"
#include "support/screenshots.h"

namespace tanwick::game {
namespace {

using testing::MatchesRegex;

class PurchasesTest : public OfferTest {
protected:
    // Payments in the ledger whose goods the game has not yet reported as granted; 0 means that no
    // purchase is left halfway.
    static int Unconfirmed() { return static_cast<int>(services::StoreLedger().Unconfirmed().size()); }
    static WindowsProvider& Windows() { return *Service<UIHierarchyProvider>().windowsProvider; }

    /// The two files as a process that is killed now leaves them.
    struct Disk {
        std::string prefs;
        std::string store;
    };
    Disk ReadDisk() const { return {ReadDataFile("prefs.json"), ReadDataFile("store.json")}; }
    void LaunchFrom(const Disk& disk) {
        // The game has to be dead before its files are replaced, or it could write its own state
        // over them.
        KillApplication();
        WriteDataFile("prefs.json", disk.prefs);
        WriteDataFile("store.json", disk.store);
        KillAndLaunch();
    }
};

TEST_F(PurchasesTest, TheSheetSellsOnceHoweverOftenItIsAskedAndNothingWhenCancelled) {
    LaunchSmallLevel();
    const int before = Crystals();
    for (const char* way : {"Cancel", "Close"}) {
        const auto request = AskToBuy("crystals_pack4");
        AnswerSheet(way);
        // A dismissed sheet ends the request; it must not stay pending, as it would stand in the
        // way of the next one.
        EXPECT_FALSE(request.IsRunning() || request.Succeeded());
    }
    EXPECT_EQ(Crystals(), before);

    const auto first = AskToBuy("crystals_pack4");
    // Asked for while the first request is open, this one shares its answer. Pack4 is granted
    // once, for 2300 crystals, and the 80 of pack1 are not added.
    const auto second = AskToBuy("crystals_pack1");
    RunFor(0.3s);
    ShotOnRequest("store_sheet");
    EXPECT_TRUE(Sees("$19.99") && Sees("This is a test store. No money moves."));
    Tap("Confirm");
    EXPECT_EQ(first.Result().first->offerId, "tanwick_crystals_pack4");
    EXPECT_EQ(second.Result(), first.Result());
    EXPECT_EQ(Crystals(), before + 2300);
    EXPECT_FALSE(Windows().IsAnyWindowOpened());
    EXPECT_EQ(Unconfirmed(), 0);
}

TEST_F(PurchasesTest, KilledAfterAnyWriteOfAPurchaseTheGameHoldsTheGoodsExactlyOnce) {
    LaunchSmallLevel();
    Disk paid;
    Disk inMidGrant;
    // At this signal the store file already holds the payment, still unconfirmed.
    Service<SignalBus>().Subscribe<OfferPurchaseSuccessSignal>(this, [&] { paid = ReadDisk(); });
    Cards("item_fishing_rod").Added.Subscribe(this, [&] {
        // Asks for a write as soon as the rod's cards are added, while the grant is still going
        // on. A launch from this copy must end with 350 cards too, neither fewer nor twice as
        // many.
        Prefs().Flush();
        inMidGrant = ReadDisk();
    });
    Buy("offer_rare_universal_fish");
    const Disk confirmed = ReadDisk();
    // The moment between saving and confirming is put together from two copies: the final
    // preferences with the goods, and the store file in which the payment is still open.
    const Disk granted{confirmed.prefs, paid.store};
    const int stars = Stars();

    for (const auto& [moment, disk] : std::map<std::string, Disk>{
             {"paid", paid}, {"in mid-grant", inMidGrant}, {"granted", granted}, {"confirmed", confirmed}}) {
        SCOPED_TRACE(moment);
        LaunchFrom(disk);
        // The first launch settles what the files left open; the second shows that it does not
        // grant the goods again.
        KillAndLaunch();
        EXPECT_EQ(CardsReceived("item_fishing_rod"), 350);
        EXPECT_EQ(CardsReceived("item_chefs_knife"), 100);
        EXPECT_EQ(CardsReceived("item_saw"), 0);
        EXPECT_EQ(Stars(), stars);
        EXPECT_EQ(Unconfirmed(), 0);
    }
}

TEST_F(PurchasesTest, APurchaseWhoseGoodsCannotBeSavedStaysUnconfirmed) {
    LaunchSmallLevel();
    const int before = Crystals();
    AskToBuy("crystals_pack1");
    const auto obstacle = options.dataDir / "prefs.json.tmp";
    // A directory in the place of the temporary file makes the save fail, and the entry inside
    // keeps it from being removed like an empty one. It is put there after the request and before
    // the tap, so the save that fails is the one with the goods.
    std::filesystem::create_directories(obstacle / "full");
    AnswerSheet("Confirm");
    ExpectError("prefs.json");
    EXPECT_EQ(Unconfirmed(), 1);

    std::filesystem::remove_all(obstacle);
    // With the obstacle gone, the payment that stayed in the ledger is granted by the launch: 80
    // crystals, once.
    KillAndLaunch();
    EXPECT_EQ(Crystals(), before + 80);
}

TEST_F(PurchasesTest, APaymentAfterTheLedgerIsLostIsGrantedAtASecondSeenBefore) {
    // The clock reads this second whenever a purchase begins.
    const auto buyAtTheSameSecond = [this](const std::string& offer) {
        // Takes off the time already run: after 40 s the start is set to 1800000060, and 40 s more
        // read 1800000100 again.
        host.utcAtStart = 1'800'000'100 - host.RealSeconds();
        Buy(offer);
    };
    // One payment is open in this ledger, with an id made of a second and a number. The launch
    // grants it, which is why 80 is taken off for the count before.
    WriteDataFile("store.json",
                  R"({"payments":1,"owned":[],"unconfirmed":[{"transactionId":"1800000100-1","productId":)"
                  R"("carnelo_crystals_pack1","kind":"Consumable","receipt":"test-receipt-1800000100-1"}]})");
    LaunchSmallLevel();
    const int before = Crystals() - 80;
    EXPECT_EQ(Unconfirmed(), 0);

    buyAtTheSameSecond("crystals_pack1");
    KillApplication();
    std::filesystem::remove(options.dataDir / "store.json");
    // The backup has to go as well, or the lost ledger could be read back from it.
    std::filesystem::remove(options.dataDir / "store.json.bak");
    KillAndLaunch();
    buyAtTheSameSecond("crystals_pack1");
    // Three payments of 80: the one from the file and the two bought at the same second.
    EXPECT_EQ(Crystals(), before + 240);
    EXPECT_EQ(Unconfirmed(), 0);

    const auto granted = LoadRecord<std::vector<std::string>>(StringPref("purchase_granted_transactions"));
    ASSERT_TRUE(granted && granted->size() == 3);
    EXPECT_EQ(granted->at(0), "1800000100-1");
    // Same second and a ledger that starts anew, yet the ids must differ: with equal ids the
    // second payment would pass for one already granted.
    EXPECT_NE(granted->at(1), granted->at(2));
    for (const std::string& id : {granted->at(1), granted->at(2)}) EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
}

TEST_F(PurchasesTest, APurchaseOutlivesTheLevelInWhichItBegan) {
    LaunchSmallLevel();
    const int before = Crystals();
    AskToBuy("crystals_pack1");
    RunFor(0.3s);
    Service<GameLevelService>().RestartWithSplashScreen();
    // Two frames into the restart the payment arrives between two levels. Nothing grants it there,
    // so it waits unconfirmed for the next scene.
    RunFrames(2);
    Tap("Confirm");
    EXPECT_EQ(Unconfirmed(), 1);
    WaitForNextScene();
    EXPECT_EQ(Crystals(), before + 80);

    AskToBuy("crystals_pack2");
    Service<GameLevelService>().RestartWithSplashScreen();
    WaitForNextScene();
    // Here the sheet outlasts the whole restart and is answered in the new level, which grants the
    // goods at once: 80 from before and 500 from pack2 make 580.
    Tap("Confirm");
    EXPECT_EQ(Crystals(), before + 580);
    EXPECT_EQ(Unconfirmed(), 0);
}

TEST_F(PurchasesTest, OnlyTheRequestedProductAnswersARequest) {
    LaunchSmallLevel();
    // Gives RestorePurchases something to bring back. That answer arrives while the crystals are
    // being asked for and must not complete their request.
    Buy("offer_no_ads");
    const int before = Crystals();
    const auto request = AskToBuy("crystals_pack1");
    EXPECT_TRUE(Service<IInAppService>().RestorePurchases().Succeeded());
    EXPECT_TRUE(request.IsRunning());

    AnswerSheet("Confirm");
    Service<GameLevelService>().RestartWithSplashScreen();
    WaitForNextScene();
    EXPECT_EQ(Crystals(), before + 80);
}

TEST_F(PurchasesTest, APurchaseOfNoOfferIsKeptForACatalogueThatKnowsIt) {
    WriteDataFile("store.json", R"({"unconfirmed": [{"transactionId": "1", "productId": "withdrawn"}]})");
    LaunchSmallLevel();
    ExpectError("Offer not find withdrawn");
    // Once confirmed, the payment would be gone from the ledger and its goods could no longer be
    // granted.
    EXPECT_EQ(Unconfirmed(), 1);
}

TEST_F(PurchasesTest, EveryPackGrantsWhatItShows) {
    LaunchSmallLevel();
    const std::string star = Service<GlobalResourceStorage>().Star().Resource();
    for (const Offer& offer : Service<IOfferSettings>().OffersData().offer) {
        if (offer.offerBuyType != OfferBuyType::InStore || offer.offerType == OfferType::SingleResource) continue;
        SCOPED_TRACE(offer.offerId);
        // Starts each pack from 0 stars, so the count after the purchase is what the pack gave.
        Service<GlobalResourceStorage>().Withdraw({star, Stars()}, "Test");
        // Taken before the purchase, because the amounts are worked out from the inventory and the
        // stars, which the purchase changes.
        const auto shown =
            OfferHelper::PreviewAmounts(offer, Service<InventoryFeature>(), Service<GlobalResourceStorage>().Star());
        if (offer.offerDurationSeconds > 0) {
            const auto pack = Service<PackCellBuilder>().GetPackCellData(offer.offerId, {}, true);
            // A timed pack has to fill slot 2 and leave slot 3 empty, and a filled slot needs an
            // item name.
            ASSERT_TRUE(pack && pack->SpriteDatas[2] && !pack->SpriteDatas[3]);
            for (const auto& slot : pack->SpriteDatas) EXPECT_TRUE(!slot || !slot->itemName.empty());
        }

        std::map<std::string, int> cards;
        for (const CardOffer& entry : offer.cardList) cards[entry.cardId] = entry.count;
        for (const auto& entry : offer.dynamicCardOffers) cards[entry.cardId] = shown.dynamicCards.at(0);
        for (const auto& entry : offer.upgradableCardOffer) cards[entry.cardId] = shown.upgradableCards.at(0);
        // Packs bought earlier in the loop leave their cards behind, so these are added to the
        // expected total: 100 shown and 350 held make 450.
        for (auto& [item, count] : cards) count += CardsReceived(item);

        Service<OfferController>().TryBuyOffer(offer.offerId);
        AnswerSheet("Confirm");
        for (const auto& [item, count] : cards) EXPECT_EQ(CardsReceived(item), count);
        EXPECT_EQ(Stars(), offer.offerType == OfferType::NoAds ? 5000 : shown.dynamicStars);
        EXPECT_EQ(Windows().IsAnyWindowOpened(), offer.offerType != OfferType::NoAds);
        Windows().HideAllWindows();
    }
}

TEST_F(PurchasesTest, CardsOfAnItemAtItsTopLevelBecomeCrystals) {
    LaunchSmallLevel();
    while (!Item("item_academic_cap").IsMaxLevel()) Item("item_academic_cap").LevelUp();
    const int before = Crystals();
    Buy("offer_legendary_cap");
    // An item at its top level has no use for more cards, so none are stored and the crystals rise
    // instead.
    EXPECT_EQ(Cards("item_academic_cap").Amount(), 0);
    EXPECT_GT(Crystals(), before + 500);
}

TEST_F(PurchasesTest, CoinPacksCostWhatTheyShowAndFollowTheIncome) {
    LaunchSmallLevel();
    auto& wallet = Service<GlobalResourceStorage>();
    wallet.WithdrawCrystals(Crystals(), "Test");
    for (const auto& [pack, gpm, coins] : {std::tuple{"coin_pack1", 60, 200}, {"coin_pack2", 150, 750}}) {
        // Without crystals the request is refused, but it still names the offer, from which the
        // price is read.
        const auto [offer, bought] = AskToBuy(pack).Result();
        EXPECT_FALSE(bought);

        const int before = Coins();
        const auto price =
            OfferHelper::GetOfferPriceString(*offer, Service<InGameInappConfig>(), Service<IInAppService>());
        // Pays in exactly the price shown, so a balance of 0 afterwards proves that this is what
        // was charged. std::stoi reads the digits at the start of the text and ignores what
        // follows them.
        wallet.Accrue({wallet.Keys().Resource(), std::stoi(price)}, "Test");
        // Set after the first request, so the coins have to be worked out from the income at the
        // time of buying.
        Service<GPMService>().SetGPM(gpm);
        EXPECT_TRUE(AskToBuy(pack).Result().second);
        EXPECT_EQ(Coins(), before + coins);
        EXPECT_EQ(Crystals(), 0);
    }
}

TEST_F(PurchasesTest, NoAdsEndsTheAdsForGoodAndIsNotSoldTwice) {
    Prefs().SetInt("IsAdsDisableOnStarted", 0);
    LaunchSmallLevel();
    EXPECT_TRUE(Global<services::AdService>().IsBannerVisible());
    Buy("offer_no_ads");
    EXPECT_FALSE(Global<services::AdService>().IsBannerVisible());

    KillAndLaunch();
    const int crystals = Crystals();
    AskToBuy("offer_no_ads");
    // Neither an ad nor a second sheet may turn up in 190 s of play after a fresh start.
    RunFor(190s);
    EXPECT_FALSE(Sees("PLACEHOLDER AD") || Sees("TEST STORE"));
    EXPECT_EQ(Crystals(), crystals);
}

TEST_F(PurchasesTest, WithoutTheStoreTheGamePlaysAndNamesNoPrices) {
    const auto prices = [] {
        const auto pack = Service<PackCellBuilder>().GetPackCellData("tanwick_offer_start", {}, false);
        return pack->LocalizedPrice + " " + pack->LocalizedSalePrice;
    };
    LaunchSmallLevel();
    EXPECT_EQ(prices(), "$1.99 $6");

    WriteDataFile("settings.json", R"({"store": {"available": false}})");
    Relaunch();
    ExpectError("InAppService init error: OnInitializeFailed InitializationFailureReason: PurchasingUnavailable");
    EXPECT_EQ(prices(), "BUY SALE");
    // Without a store the request fails and Result throws, unlike the coin pack that is refused
    // with false.
    EXPECT_THROW(AskToBuy("crystals_pack1").Result(), std::runtime_error);
    // The rest of the game must not depend on the store: links can still be dragged.
    DragLink({0, 0}, {2, 0});
    EXPECT_TRUE(IsLinked({0, 0}, {2, 0}));
}

}  // namespace
}  // namespace tanwick::game
