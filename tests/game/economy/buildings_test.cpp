/*
 * Launches small maps written as text, where a star marks an open tile, and drives the buildings
 * on them through deliveries, links and time. Much of this is about what a save must keep:
 * Relaunch starts the game again from its records, after which stock, income, removed mountains
 * and rocket tasks are compared with what they were. Relaunching replaces the buildings, so they
 * are looked up again by their hex instead of being held across it.
 */
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models/model_view.h"
#include "game/economy/buildings/kinds/city.h"
#include "game/economy/buildings/kinds/mountains.h"
#include "game/economy/economy_test.h"
#include "game/economy/presentation/building_effect.h"
#include "game/economy/rocket/goal_building.h"
#include "game/foundation/settings/materials_settings.h"
#include "game/foundation/signals.h"
#include "game/map/play_state/play_state_data_layer.h"
#include "game/progression/goals/goal_info.h"

namespace tanwick::game {
namespace {

constexpr Hex kOpen{0, 0};
constexpr Hex kClosed{1, 0};
constexpr Hex kRocket = kOpen;

class BuildingsTest : public EconomyTest {
protected:
    static ModelView& View(Hex hex) { return *BuildingAt(hex).gameObject().GetComponentInChildren<ModelView>(); }
    static bool Frozen(Hex hex) {
        // Compares the material itself, not its look: a closed building shares the one material
        // from the settings.
        return View(hex).Body().SharedMaterial() == Service<MaterialsSettings>().buildingClosedMaterial;
    }
};

TEST_F(BuildingsTest, EveryKindIsFrozenAndUnannouncedUntilItsTileOpens) {
    Launch({.map = {".*", ".", "forest sawmill warehouse city quest rocket mountains"}});
    std::vector<IHexBuilding*> announced;
    Service<SignalBus>().Subscribe<BuildingRegisterUISignal>(
        this, [&](const BuildingRegisterUISignal& signal) { announced.push_back(&signal.building); });

    for (int q = 0; q < 7; ++q) {
        SCOPED_TRACE(BuildingAt({q, 2}).BuildingData().title);
        EXPECT_TRUE(Frozen({q, 2}));
        // Cleared just before the tile opens, so the comparison below proves one announcement, by
        // this building and caused by this opening.
        announced.clear();
        OpenTile({q, 2});
        EXPECT_FALSE(Frozen({q, 2}));
        EXPECT_EQ(announced, std::vector{&BuildingAt({q, 2})});
    }

    // A second opening is reported as an error.
    BuildingAt({0, 2}).SetOpen();
    ExpectError("Building already opened!");
}

TEST_F(BuildingsTest, AFactoryLooksBusyOnlyWhileALinkFeedsItAndAMineWhileOneLeavesIt) {
    Launch({.map = {"sawmill* forest*"}});
    Connectable& sawmill = BuildingAt(kOpen).Connectable();
    // The flag is true for a link that leaves the building and false for one that feeds it. A
    // sawmill therefore ignores true, while the forest below starts working on it.
    sawmill.OnConnectionCreated(true);
    EXPECT_FALSE(View(kOpen).Working());
    sawmill.OnConnectionCreated(false);
    // Ending a link that leaves must not stop a factory that is still being fed.
    sawmill.OnDisconnected(true);
    EXPECT_TRUE(View(kOpen).Working());
    sawmill.OnDisconnected(false);
    EXPECT_FALSE(View(kOpen).Working());

    BuildingAt({1, 0}).Connectable().OnConnectionCreated(true);
    EXPECT_TRUE(View({1, 0}).Working());
}

TEST_F(BuildingsTest, AWarehouseGetsItsStartingStockOnceWhateverItsLimit) {
    const auto stock = [](MapDataLayer& level) {
        for (const Hex hex : {kOpen, kClosed}) level.AddWarehouse(hex, {Goods("logs", 5000)});
    };
    Launch({.map = {"warehouse* warehouse"}, .records = stock});
    EXPECT_EQ(Stock(kOpen, "logs"), 5000);
    // The starting stock is put in whole even though it reaches the limit, where ordinary
    // deliveries would stop.
    EXPECT_TRUE(FindStorage(BuildingAt(kOpen).Storages(), Guid("logs"))->LimitReached());
    EXPECT_EQ(FindStorage(BuildingAt(kOpen).Storages(), Guid("coins")), nullptr);

    Relaunch();
    // A closed warehouse has nothing yet; its stock arrives when its tile opens.
    EXPECT_EQ(Stock(kClosed, "logs"), 0);
    OpenTile(kClosed);
    Relaunch();
    // Still 5000 and not 10000: loading does not hand out the starting stock a second time.
    EXPECT_EQ(Stock(kOpen, "logs"), 5000);
    EXPECT_EQ(Stock(kClosed, "logs"), 5000);
}

TEST_F(BuildingsTest, ACityGlowsFromEarningItsNextLevelUntilItHasGrown) {
    Launch({.map = {"city*"}});
    City& city = At<City>(kOpen);
    BuildingEffect& effect = city.BuildingEffect();
    Deliver(kOpen, "tree", 1);
    EXPECT_FALSE(effect.IsHighlighted());

    // One short of the next level, so the delivery that follows earns it.
    city.CityModel().ExchangeStorage().Set(city.CityModel().NextLevelTargetExchangeCount() - 1);
    Deliver(kOpen, "tree", 2);
    // Selection uses the same effect. Taking away the gradient that came from a connection must
    // leave the glow of the waiting level alone.
    effect.AddGradient(EffectGradientType::Selection, EffectGradientFrom::Connection);
    effect.RemoveGradient(EffectGradientFrom::Connection);
    EXPECT_TRUE(effect.IsHighlighted());

    city.Level().LevelUp();
    EXPECT_FALSE(effect.IsHighlighted());
    EXPECT_TRUE(city.gameObject().Find("city_2"));

    city.Level().LevelUpCustom(city.Level().MaxLevel());
    Deliver(kOpen, "tree", 1);
    RunFrames();
    // One model remains, not one for each level passed, and a delivery at the highest level
    // changes nothing about it.
    EXPECT_EQ(city.gameObject().GetComponentsInChildren<ModelView>().size(), 1);
    EXPECT_TRUE(city.gameObject().Find("city_5"));
    EXPECT_FALSE(Frozen(kOpen));
}

TEST_F(BuildingsTest, ACitysIncomeIsThatOfItsLastTenSecondsAndALoadSellsNothingAgain) {
    Launch({.map = {"city*"}});
    const int coins = Wallet().Money().Count();
    Deliver(kOpen, "logs", 15);
    const int earned = Wallet().Money().Count() - coins;
    // With no earnings the comparisons below would hold for a city that never counts anything.
    ASSERT_GT(earned, 0);

    RunFor(10.1s);
    // Ten seconds are a sixth of a minute, so 30 coins in that time would show as 180. After ten
    // more seconds without a sale the figure falls to 0.
    EXPECT_EQ(At<City>(kOpen).CityModel().IncomePerMinute(), earned * 6);
    RunFor(10s);
    EXPECT_EQ(At<City>(kOpen).CityModel().IncomePerMinute(), 0);

    Relaunch();
    // Loading restores the goods already exchanged without paying for them again.
    EXPECT_EQ(Wallet().Money().Count(), coins + earned);
    EXPECT_EQ(At<City>(kOpen).CityModel().ExchangeStorage().Count(), earned);
}

TEST_F(BuildingsTest, MountainsBlockAsFarAsTheyReachAndStayRemoved) {
    Launch({.map = {"mountains*"}, .records = [](MapDataLayer& level) { level.AddMountains(kOpen, 2, 1.25f, 40); }});
    // Copied, so it remains usable after the relaunch has replaced the building.
    const Vec3 centre = BuildingAt(kOpen).transform().Position();
    // Casts a line two units long across the tile at distance z from its centre. The two checks
    // that follow put the edge of the mountains between 0.75 and 0.86.
    const auto blockedAt = [&](float z) { return LineCast(centre + Vec3(-1, 0, z), centre + Vec3(1, 0, z)); };
    EXPECT_EQ(View(kOpen).gameObject().Name(), "mountains_3");
    EXPECT_TRUE(blockedAt(-0.75f));
    EXPECT_FALSE(blockedAt(-0.86f));

    At<Mountains>(kOpen).Remove();
    RunFrames();
    Relaunch();
    EXPECT_FALSE(At<Mountains>(kOpen).MountainsModel().isActive);
    EXPECT_FALSE(blockedAt(0));
}

TEST_F(BuildingsTest, TheRocketTakesItsTasksInTurnAndThenNothing) {
    Launch({.map = {"rocket*"}, .goals = R"([
        {"type": "SendNResourcesToRocket", "targetValueN": 20, "resourceType": "tree"},
        {"type": "SendNResourcesToRocket", "targetValueN": 10, "resourceType": "logs"}])"});
    // A function and not a reference, because each Relaunch makes a new model. The tasks, in
    // contrast, are copied once.
    const auto rocket = []() -> GoalBuildingModel& { return At<GoalBuilding>(kRocket).GoalBuildingModel(); };
    const std::vector<GoalInfo> tasks = rocket().Tasks();
    ASSERT_EQ(tasks.size(), 2);

    for (int index = 0; index < std::ssize(tasks); ++index) {
        ASSERT_EQ(BuildingAt(kRocket).Connectable().InTransfers().size(), 1);
        // All but one unit, then a relaunch: for the first task 19 of 20. The single unit after it
        // completes the task only if those 19 were saved, and otherwise the next round finds the
        // wrong index.
        Deliver(kRocket, tasks[index].ResourceTypeGuid(), tasks[index].targetValueN - 1);
        RunFrames();
        Relaunch();
        ASSERT_EQ(rocket().CurrentTaskIndex(), index);
        Deliver(kRocket, tasks[index].ResourceTypeGuid(), 1);
    }

    EXPECT_TRUE(rocket().IsCompleted());
    // With no task left the rocket asks for nothing more, yet it must still bear a late arrival.
    EXPECT_TRUE(BuildingAt(kRocket).Connectable().InTransfers().empty());
    // A unit that was still in the air.
    BuildingAt(kRocket).Connectable().OnResourceReceived();
}

TEST_F(BuildingsTest, ASavedRocketTaskThatNoLongerExistsCountsAsAllDone) {
    Launch({.map = {"rocket*"}});
    // An index beyond the list, as when a save is loaded with fewer tasks than it was made with.
    Service<PlayStateDataLayer>().SetRocketCurrentTask(99);
    Relaunch();
    EXPECT_TRUE(At<GoalBuilding>(kRocket).GoalBuildingModel().IsCompleted());
}

TEST_F(BuildingsTest, TheRocketLiftsOffAfterASecondAndAHalfAndIsGoneTwoSecondsLater) {
    Launch({.map = {"rocket*"}});
    const Transform& ship = BuildingAt(kRocket).gameObject().Find("ship")->transform();
    const float onPad = ship.Position().y;

    const Task<> departure = At<GoalBuilding>(kRocket).StartFlyAnimation();
    // Checked just either side of the two moments: at 1.45 s the ship has not moved at all, at
    // 3.45 s the task still runs, and at 3.6 s it is done, the end being due at 1.5 + 2 = 3.5 s.
    RunFor(1.45s);
    EXPECT_EQ(ship.Position().y, onPad);
    RunFor(2s);
    EXPECT_TRUE(departure.IsRunning());
    RunFor(0.15s);
    EXPECT_TRUE(departure.Succeeded());
    EXPECT_GT(ship.Position().y, onPad + 10);
}

}  // namespace

}  // namespace tanwick::game
