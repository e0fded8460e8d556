/*
 * Follows offers through their life: a signal triggers the start, the end time is kept in the
 * preferences, and the offer ends by running out or by being bought. After a trigger the helpers
 * let the start attempt finish and close the windows, because an open window holds an offer back.
 * Whether an offer runs is read from its saved key, so the same check works after a relaunch.
 * Further tests cover requests that are passed over and the interstitial that follows inactivity.
 */
#include <string>
#include <vector>

#include "engine/host/preferences.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/signals.h"
#include "game/hud/windows/windows_provider.h"
#include "game/monetisation/catalogue/offer_settings.h"
#include "game/monetisation/offer_test.h"
#include "game/monetisation/offers/map_chest_offer_finder.h"
#include "game/monetisation/signals.h"
#include "services/sdk/ad_service.h"

namespace tanwick::game {
namespace {

class OffersTest : public OfferTest {
protected:
    // Takes the name without "offer_", which Buy needs: "start" here is "offer_start" there.
    static std::string Key(const std::string& offer) { return "ActiveOffer_tanwick_offer_" + offer; }
    static bool IsRunning(const std::string& offer) { return Prefs().Has(Key(offer)); }
    static void CloseWindows() { Service<UIHierarchyProvider>().windowsProvider->HideAllWindows(); }

    /// Lets a start attempt run to its end, and closes what it opens.
    void Settle() {
        RunFor(0.6s);
        CloseWindows();
    }
    template <class Signal>
    void Trigger(const Signal& signal = {}) {
        Service<SignalBus>().Fire(signal);
        Settle();
    }
    // Relies on the map of LaunchSmallLevel, where {0, 0} is the forest.
    void UpgradeTheForest() { Trigger(UpgradeBuildingSignal{BuildingAt({0, 0})}); }
    // An offer whose time ran out while the player was away is ended within the 1.1 s played
    // afterwards.
    void Pass(double seconds) {
        player.StayAway(seconds);
        RunFor(1.1s);
        CloseWindows();
    }
    // To be called once the game to be watched has been launched.
    void NoteStops() {
        Service<SignalBus>().Subscribe<StopOfferSignal>(this,
                                                        [this](const auto& stop) { stops.push_back(stop.offerId); });
    }

    std::vector<std::string> stops;
};

TEST_F(OffersTest, AnOfferStartsFromItsTriggerSurvivesARestartAndEnds) {
    LaunchSmallLevel();
    Trigger<CloseUpgradePopupSignal>();
    EXPECT_FALSE(IsRunning("legendary_cap")) << "no item is owned";

    Cards("item_saw").Accrue(1);
    Tap("GOALS");
    // Fired directly, since Trigger would close the window. The start is put off, not lost: it
    // follows once the window is closed, without a second signal.
    Service<SignalBus>().Fire<CloseUpgradePopupSignal>();
    RunFor(2s);
    EXPECT_FALSE(IsRunning("legendary_cap")) << "a window is open";
    CloseWindows();
    Settle();
    const std::string endTime = Prefs().GetString(Key("legendary_cap"));
    // The end time is saved as UTC seconds: 43200 s make 12 hours, and the tolerance of 1 s covers
    // the time played since the start.
    EXPECT_NEAR(std::stod(endTime) - Time::UtcSeconds(), 43200, 1);

    Relaunch();
    NoteStops();
    EXPECT_EQ(Prefs().GetString(Key("legendary_cap")), endTime);
    player.StayAway(43200);
    RunFor(1.1s);
    EXPECT_EQ(stops, std::vector<std::string>{"tanwick_offer_legendary_cap"});
    EXPECT_FALSE(IsRunning("legendary_cap"));
}

TEST_F(OffersTest, ABoughtOfferFreesItsPlaceAndLeavesItsNextCountdownAlone) {
    // Leaves room for one offer, so the cap cannot start while the traveller runs.
    SetRemote("totalCountOffers", 1);
    LaunchSmallLevel();
    NoteStops();
    Cards("item_backpack").Accrue(1);
    Settle();
    EXPECT_FALSE(IsRunning("epic_traveller"));
    Trigger<CloseShopPopupSignal>();
    EXPECT_TRUE(IsRunning("epic_traveller"));
    Trigger<CloseUpgradePopupSignal>();
    EXPECT_FALSE(IsRunning("legendary_cap"));

    Buy("offer_epic_traveller");
    EXPECT_FALSE(IsRunning("epic_traveller"));
    Pass(20000);
    // The second start takes another way than the first: TakeOffer on the item, then the signal of
    // the closed inventory.
    Service<OfferController>().TakeOffer(Item("item_backpack"));
    Trigger<CloseInventoryPopupSignal>();
    Pass(2000);
    EXPECT_TRUE(IsRunning("epic_traveller"));
    // A countdown left over from the bought run would stop the new one and put its id here.
    EXPECT_TRUE(stops.empty());
}

TEST_F(OffersTest, TheStarterPackComesOnceALevelUntilItIsBought) {
    LaunchSmallLevel();
    Cards("item_remote_controller").Accrue(1);
    UpgradeTheForest();
    EXPECT_TRUE(IsRunning("start"));
    // After 7200 s the first run is over, and a further upgrade does not bring the offer back
    // before a relaunch.
    Pass(7200);
    UpgradeTheForest();
    EXPECT_FALSE(IsRunning("start"));

    Relaunch();
    UpgradeTheForest();
    EXPECT_TRUE(IsRunning("start"));
    Buy("offer_start");
    KillAndLaunch();
    UpgradeTheForest();
    EXPECT_FALSE(IsRunning("start"));
}

TEST_F(OffersTest, ChestsAndOfflineEarningsOfferTheItemsOfTheMap) {
    Launch({.map = {"sawmill* mill* city*"}});
    Cards("item_remote_controller").Accrue(1);
    for (const char* offer : {"rare_universal_saw", "rare_universal_sickle"}) {
        EXPECT_FALSE(IsRunning(offer));
        Service<MapChestOfferFinder>().ShowOfferForNextItem();
        Settle();
        EXPECT_TRUE(IsRunning(offer));
    }
    // The saw and the sickle are already on offer, so nothing is left for this map.
    const auto third = Service<MapChestOfferFinder>().ShowOfferForNextItem();
    Settle();
    EXPECT_FALSE(third.Result());

    UseLevels({{.map = {"ice_hole* .* city*"}}});
    Relaunch();
    CloseWindows();
    EXPECT_FALSE(Service<MapChestOfferFinder>().ShowOfferForNextItem().Result());
    Trigger<CloseOfflineEarningsPopupSignal>();
    EXPECT_TRUE(IsRunning("rare_universal_fish"));
}

TEST_F(OffersTest, AnOfferWithoutTimeOrUnknownIsPassedOver) {
    LaunchSmallLevel();
    Cards("item_saw").Accrue(1);
    auto& controller = Service<OfferController>();
    controller.SetOfferByPriority(Service<IOfferSettings>().GetOffer("tanwick_offer_no_ads"));
    EXPECT_FALSE(controller.TryStartOffer(false, false, true).Result());
    // The id "tanwick_nothing" is unknown: the request ends with false and a logged error, not
    // with an exception.
    EXPECT_FALSE(AskToBuy("nothing").Result().second);
    ExpectError("Invalid offer");
}

TEST_F(OffersTest, TheInactivityInterstitialWaitsForAQuietScreenWithoutWindows) {
    const auto isShown = [] { return Global<services::AdService>().Overlay() == services::AdOverlay::Interstitial; };
    KillApplication();
    // Written while no process runs, for the next start to read. A gap of 0 s keeps the first
    // interstitial from delaying the second.
    WriteDataFile("settings.json", R"({"ads": {"interstitialGapSeconds": 0}})");
    StartApplication();
    SetRemote("timeToStartInactiveInter", 22);
    Prefs().SetInt("IsAdsDisableOnStarted", 0);
    LaunchSmallLevel();

    RunFor(10s);
    // The tap starts the wait anew: 10 s before it and 14 s after it make 24 s, more than the 22 s
    // set, and still nothing shows.
    TapHex({1, 0});
    EXPECT_FALSE(RunUntil(isShown, 14s));
    EXPECT_TRUE(RunUntil(isShown, 7s));
    AnswerSheet("Close");
    Settle();

    Tap("GOALS");
    EXPECT_FALSE(RunUntil(isShown, 40s));
    CloseWindows();
    // The wait has run out behind the window, so the ad comes within 5.1 s of closing it, not
    // after another 22 s.
    EXPECT_TRUE(RunUntil(isShown, 5.1s));
}

}  // namespace
}  // namespace tanwick::game
