/*
 * Checks what raises, measures and pays income: the two timed boosts, the items that strengthen
 * them, gold per minute, ads and time away. Remote values and settings are written before Play,
 * because the game is launched there. The helpers then shorten the way: one sells a single tree
 * and returns the coins it brought, another closes a city's income window by hand instead of
 * waiting for it.
 */
#include <utility>
#include <vector>

#include "game/economy/boosts/booster_model.h"
#include "game/economy/buildings/kinds/city.h"
#include "game/economy/income/gpm_service.h"
#include "game/economy/income/offline_earning_service.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/sdk/zandor_wrapper.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

class IncomeTest : public GameTest {
protected:
    static constexpr Hex kForest{0, 0};
    static constexpr Hex kCity{1, 0};

    void Play() { Launch({.map = {"forest* city* city*"}}); }

    static BoosterModel& Boosts() { return Service<BoosterModel>(); }
    static GPMService& Gpm() { return Service<GPMService>(); }
    static float ProductionSpeed() { return BuildingAt(kForest).Generator()->SpeedMultiplier(); }

    static void RaiseItem(InventoryItemType type, int bonus) {
        InventoryItem& item = *Service<InventoryFeature>().GetItem(type);
        while (item.CurrentBonus() < bonus) item.LevelUp();
    }

    // The coins arrive within Add, so no frame is needed and nothing else can earn in between.
    static int SellTree() {
        const int before = Coins();
        RequireStorage(BuildingAt(kCity).Storages(), IdToGuidConverter::GetGuid("tree")).Add(1);
        return Coins() - before;
    }

    // A window holds a sixth of a minute's income, so the amount should divide by 6 to come back
    // unchanged.
    static void ReportIncome(Hex hex, int perMinute) {
        CityModel& city = dynamic_cast<City&>(BuildingAt(hex)).CityModel();
        city.AddIncome(perMinute / 6);
        city.CloseIncomeWindow();
    }
};

TEST_F(IncomeTest, BoostsRunSideBySideAndAClickStartsTheTimeAnew) {
    SetRemote("speedBoostTimeSecond", 4);
    SetRemote("extraIncomeBoostTimeSecond", 5);
    Play();
    std::vector<std::pair<ButtonState, ButtonState>> changes;
    Boosts().OnStateChange.Subscribe(this, [&](ButtonState now, ButtonState was) { changes.emplace_back(now, was); });

    Boosts().ClickSpeedButton();
    Boosts().ClickExtraButton();
    // A tree sells for 3, doubled by the extra income boost.
    EXPECT_EQ(SellTree(), 6);
    RunFor(3s);
    // Three seconds in, the speed boost starts over and now ends at 7 seconds, while the extra
    // income still ends at 5. At 6.9 seconds the first is active and the second is not; at 7.1
    // both are over.
    Boosts().ClickSpeedButton();
    RunFor(3.9s);
    EXPECT_EQ(ProductionSpeed(), 3);
    EXPECT_EQ(SellTree(), 3);
    RunFor(0.2s);
    EXPECT_EQ(ProductionSpeed(), 1);

    using enum ButtonState;
    // Each pair holds the new state, then the old one. The third click changes nothing in the
    // state but is reported all the same.
    const decltype(changes) expected{{SpeedBoostActive, BoostNotActive},
                                     {AllActive, SpeedBoostActive},
                                     {AllActive, AllActive},
                                     {SpeedBoostActive, AllActive},
                                     {BoostNotActive, SpeedBoostActive}};
    EXPECT_EQ(changes, expected);
}

TEST_F(IncomeTest, ItemsActOnRunningBoostsButForTheIncomeBonus) {
    SetRemote("speedBoostTimeSecond", 125);
    SetRemote("extraIncomeBoostTimeSecond", 45);
    Play();
    Boosts().ClickSpeedButton();
    Boosts().ClickExtraButton();

    RaiseItem(InventoryItemType::SpeedBoosterMultiplier, 20);
    // The running boost rises at once, 3 * 1.2 = 3.6. The extra income keeps its 2 until the next
    // click makes it 2 * 1.2 = 2.4.
    EXPECT_FLOAT_EQ(ProductionSpeed(), 3.6f);
    EXPECT_EQ(Boosts().GetExtraBonus(), 2);
    Boosts().ClickExtraButton();
    EXPECT_FLOAT_EQ(Boosts().GetExtraBonus(), 2.4f);

    RaiseItem(InventoryItemType::SpeedBoosterDuration, 10);
    // Halves go to the even number: 125 * 1.1 = 137.5 gives 138, and below 45 * 1.3 = 58.5 gives
    // 58.
    EXPECT_EQ(Boosts().SpeedBoost().durationSecond, 138);
    RaiseItem(InventoryItemType::SpeedBoosterDuration, 30);
    EXPECT_EQ(Boosts().ExtraBoost().durationSecond, 58);
}

TEST_F(IncomeTest, GoldPerMinuteIsTheMeanOfSixSamplesWithoutTheSpeedBoost) {
    Play();
    // The seventh sample pushes out the 6000, which leaves (5 * 600 + 1200) / 6 = 700.
    for (const int income : {6000, 600, 600, 600, 600, 600, 1200}) ReportIncome(kCity, income);
    EXPECT_EQ(Gpm().GPM(), 700);

    Relaunch();
    EXPECT_EQ(Gpm().GPM(), 700);
    Boosts().ClickSpeedButton();
    ReportIncome(kCity, 300);
    ReportIncome({2, 0}, 600);
    // The boost's factor of 3 is taken out. The first sample is 300 / 3 = 100; the second adds the
    // other city's 600 / 3 = 200 to it. The 700 from before the relaunch is not averaged in.
    EXPECT_EQ(Gpm().GPM(), (100 + 300) / 2);

    // Unlike a relaunch, a restart of the level forgets the rate.
    Service<GameLevelService>().Restart();
    WaitForNextScene();
    EXPECT_EQ(Gpm().GPM(), 0);
}

TEST_F(IncomeTest, WatchedAdsPaySecondsOfIncome) {
    Play();
    Gpm().SetGPM(599);
    const int before = Coins();
    IAdsManager& ads = ZandorWrapper::AdsManager();

    // A rewarded ad closed without its reward pays nothing, so the 99 below come from the other ad
    // alone.
    ads.OnRewardedStateClose.Raise(false);
    ads.OnInterstitialClose.Raise();
    // Ten seconds at 599 a minute are 99.8 and thirty-five are 349.4; both are cut down.
    EXPECT_EQ(Coins() - before, 99);
    ads.OnRewardedStateClose.Raise(true);
    EXPECT_EQ(Coins() - before, 99 + 349);
}

TEST_F(IncomeTest, TimeAwayCountsBetweenItsBounds) {
    WriteAsset("settings/OfflineSettings.json",
               R"({"minOfflineTimeSecond": 60, "maxOfflineTimeSeconds": 7200, "offlineStarsMultiplier": 0.25})");
    Play();
    Gpm().SetGPM(1200);
    const std::pair<int, OfflineEarningService::Earnings> cases[] = {
        {-500, {}}, {60, {}}, {61, {61, 15}}, {3600, {3600, 900}}, {10000, {7200, 1800}}};
    for (const auto& [secondsAway, earnings] : cases) {
        EXPECT_EQ(Service<OfflineEarningService>().CalculateEarnings(secondsAway), earnings) << secondsAway;
    }
}

}  // namespace
}  // namespace tanwick::game
