/*
 * Plays goals on a small fixture level and checks how they advance, are paid, saved, shown and
 * refused. Goal and LevelWith write the JSON of a goal list, UseLevels hands it to the game, and a
 * launch makes up to three goals current. Tests then drive the play through the helpers of
 * GoalsTest and read the outcome with Progress. Many relaunch halfway, since progress has to be
 * the same after loading. Two parameterised tests take their rows from tables: goal lists
 * delivered from remote, and goal types with the play that completes them.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/resources.h"
#include "engine/inject/signal_bus.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/connections/connections_service.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/settings/buildings_settings.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/foundation/settings/settings.h"
#include "game/foundation/signals.h"
#include "game/map/map.h"
#include "game/map/tiles/hex_tile.h"
#include "game/progression/goals/goal_info_provider.h"
#include "game/progression/goals/goal_service.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/progression/inventory/inventory_settings.h"
#include "game/progression/upgrades/buy_upgrade_command.h"
#include "game/progression/upgrades/level_upgrades_service.h"
#include "support/fixture_level.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

// The places in the map of LevelWith; a change to that map has to be followed here.
constexpr Hex kForest{0, 0}, kCity{1, 0}, kOtherForest{2, 0}, kClosedSawmill{3, 0}, kWarehouse{0, 1}, kRocket{1, 1};

// Further fields come in `more` without a comma at the end; it is added here because the reward
// follows. The reward is 7 stars, so two claims make 14.
std::string Goal(const std::string& type, int n, const std::string& more = "") {
    return fmt::format(R"({{"type": "{}", "targetValueN": {}, {} "reward": {{"currency": "star", "amount": 7}}}})",
                       type, n, more.empty() ? "" : more + ",");
}

std::string RocketGoal(int n, const std::string& resource) {
    return Goal("SendNResourcesToRocket", n, R"("resourceType": ")" + resource + '"');
}

FixtureLevel LevelWith(const std::vector<std::string>& goals) {
    // A star marks a hex that is open from the start, and ":2" puts the last one into sector 2.
    // Sector 1 thus has 6 hexes, 5 of them open, and the level has 7. The "5/6" and "5/7" in
    // kGoalCases rest on this.
    return {.map = {"forest* city* forest* sawmill", "warehouse* rocket* .:2"},
            .coins = 1000,
            .goals = fmt::format("[{}]", fmt::join(goals, ","))};
}

// The helpers that play are public and static because the functions in kGoalCases call them from
// outside the class, without a fixture object.
class GoalsTest : public GameTest {
public:
    static GoalService& Goals() { return Service<GoalService>(); }
    using GameTest::BuildingAt;

    static InventoryItem& Saw() { return *Service<InventoryFeature>().GetItem(InventoryItemType::Saw); }
    static ResourceStorage& Purse() { return Service<GlobalResourceStorage>().Money(); }
    static void Link(Hex from, Hex to) {
        Service<ConnectionsService>().Create(BuildingAt(from).Connectable(), BuildingAt(to).Connectable());
    }
    static void Open(Hex hex) {
        // The tile is opened before the map is told, so whatever reacts to the news finds it open.
        Service<Map>().GetHexTile(hex).SetOpen(true);
        Service<Map>().OnOpened(hex);
    }
    static void UnlockSecondSector() { Service<SignalBus>().Fire(TryUnlockSectorSignal{.sector = 2}); }
    static void BuyUpgrade() {
        // Calling front() needs an upgrade that is still to be bought. The fixture level has a
        // single one, so this may be called once a launch.
        Service<SignalBus>().Fire(BuyUpgradeSignal{*Service<LevelUpgradesService>().GetNotBoughtUpgrades().front()});
    }

protected:
    /// "1/2", or "2/2!" when it is complete.
    static std::string Progress(int slot = 0) {
        const IGoalItem& goal = *Goals().CurrentGoals().at(slot);
        return fmt::format("{}/{}{}", goal.GoalData().progressValue, goal.GoalRuntimeData().targetProgress,
                           goal.GoalData().isCompleted ? "!" : "");
    }
    static std::vector<int> ActiveIndices() {
        std::vector<int> indices;
        // These are places in the level's list, while a slot is a place among the current goals.
        for (const IGoalItem* goal : Goals().CurrentGoals()) indices.push_back(goal->GoalData().itemIndex);
        return indices;
    }
    // A claim moves the later goals up and lets the next one in, so claiming slot 0 twice takes
    // two different goals.
    static void Claim(int slot) { Goals().FinishGoal(*Goals().CurrentGoals().at(slot)); }

    // With a target of 0 coins the goal is complete from the start and can be claimed at once.
    const std::string met = Goal("AccumulateNCoins", 0);
    const StringPref saved{"Goals"};
};

TEST_F(GoalsTest, ComeThreeAtATimeArePaidAndSurviveARestart) {
    UseLevels({LevelWith({met, met, Goal("AccumulateNCoins", 2000), met})});
    Launch();
    EXPECT_EQ(ActiveIndices(), (std::vector{0, 1, 2}));
    // Claiming slot 1 lets goal 3 in and leaves 0, 2 and 3. Claiming slot 0 then leaves 2 and 3,
    // as the list holds no more.
    Claim(1);
    Claim(0);
    EXPECT_EQ(Service<GlobalResourceStorage>().Star().Count(), 14);
    // Here lastItemIndex is the last goal taken from the list, and completedGoalsCount counts the
    // two claims, not goal 3, which is met but unclaimed.
    EXPECT_EQ(saved.Value(), R"({"data":[{"itemIndex":2,"isCompleted":false,"progressValue":1000},)"
                             R"({"itemIndex":3,"isCompleted":true,"progressValue":1000}],"areAllCompleted":false,)"
                             R"("isChestOpened":false,"lastItemIndex":3,"completedGoalsCount":2})");

    Relaunch();
    EXPECT_EQ(ActiveIndices(), (std::vector{2, 3}));
    Claim(1);
    Purse().Set(2000);
    EXPECT_EQ(Progress(), "2000/2000!");
    // A goal for coins follows the purse both ways: at 1999 it is no longer complete.
    Purse().Remove(1);
    EXPECT_FALSE(Goals().IsAnyGoalCompleted());
    Purse().Add(1);
    // Being met is not enough: the last goal has to be claimed before the level counts as done.
    EXPECT_FALSE(Goals().AreAllGoalsCompleted());
    Claim(0);

    Relaunch();
    EXPECT_TRUE(Goals().AreAllGoalsCompleted());
    EXPECT_EQ(Goals().FirstGoal(), nullptr);
}

TEST_F(GoalsTest, TheNextLevelStartsOnceAndWithFreshGoalsEvenAfterACrash) {
    // The levels have one, two and three goals, so the number of current goals tells which one was
    // loaded.
    UseLevels({LevelWith({met}), LevelWith({met, met}), LevelWith({met, met, met})});
    Launch();
    Claim(0);
    Goals().StartNextLevel();
    // The second call must not skip a level: the index after the crash is 1, not 2. The chest
    // given next must not carry over to the new level either.
    Goals().StartNextLevel();
    Goals().GiveChest();

    KillAndLaunch();
    EXPECT_EQ(Service<GameLevelService>().CycledIndex(), 1);
    EXPECT_EQ(ActiveIndices(), (std::vector{0, 1}));
    EXPECT_FALSE(Goals().IsChestOpened());
}

TEST_F(GoalsTest, GoalsGoWithThePlayStateOfAnotherLevel) {
    UseLevels({LevelWith({met, met})});
    Launch();
    Claim(0);
    application->Quit();
    StartApplication();
    // Written after the new process has started and before the level is launched. The save now
    // belongs to another level, so the goal claimed above is open again.
    StringPref("PlayerState").SetValue(R"({"levelGuid":"another"})");
    Launch();
    EXPECT_EQ(ActiveIndices(), (std::vector{0, 1}));
}

TEST_F(GoalsTest, AListThatHasBecomeShorterThanTheSaveCountsAsDone) {
    UseLevels({LevelWith({met, met})});
    // The save has goal 5 current and five claims, but the level has two goals. The count is cut
    // down to 2 and no goal is left to play.
    saved.SetValue(R"({"data":[{"itemIndex":5}],"lastItemIndex":5,"completedGoalsCount":5})");
    Launch();
    EXPECT_TRUE(Goals().AreAllGoalsCompleted());
    EXPECT_EQ(Goals().CompletedGoalsCount(), 2);
}

TEST_F(GoalsTest, LinksAreCountedAnewAfterARestartButACompleteGoalStaysSo) {
    UseLevels({LevelWith({Goal("ConnectBuildings", 2, R"("buildingNType": "forest", "buildingMType": "city")")})});
    Launch();
    Link(kForest, kCity);
    // Links with the warehouse join the wrong pair of buildings and do not count.
    Link(kForest, kWarehouse);
    Link(kWarehouse, kCity);
    Relaunch();
    // Counted from the link that is in place. Adding it to the saved 1 would give 2/2.
    EXPECT_EQ(Progress(), "1/2");

    Link(kOtherForest, kCity);
    // One link of the two is left, but a goal once complete is not counted down, in contrast to
    // the coins above.
    Service<ConnectionsService>().BreakBuildingConnections(BuildingAt(kForest));
    Relaunch();
    EXPECT_EQ(Progress(), "1/2!");
}

TEST_F(GoalsTest, TheRocketsGoalsComeLastAndCountWhatItTookBeforehand) {
    // The first rocket goal heads the list, yet the three others come before it. After two claims
    // slot 0 holds the third of them, and slots 1 and 2 hold the rocket goals.
    UseLevels({LevelWith({RocketGoal(2, "tree"), met, met, met, RocketGoal(5, "logs")})});
    Launch();
    Link(kForest, kRocket);
    // The rocket takes its trees while its goal is not yet current, and they count all the same.
    // No logs were sent, so the other goal stays at 0.
    RunFor(20s);
    Claim(0);
    Claim(0);
    EXPECT_EQ(Progress(1), "2/2!");
    EXPECT_EQ(Progress(2), "0/5");
}

TEST_F(GoalsTest, AreShownByWhatTheyName) {
    const std::string link = R"("buildingNType": "forest", "buildingMType": "sawmill")";
    // The first two goals read the same; useMBuildingImage decides whether the icon shows the
    // first building or the second.
    UseLevels({LevelWith(
        {Goal("ConnectBuildings", 1, link), Goal("ConnectBuildings", 1, link + R"(, "useMBuildingImage": "true")"),
         Goal("UpgradeInventoryItemToNLevel", 2, R"("inventoryItemType": "item_saw")"),
         Goal("UpgradeAllBuildingsInNSectorToMLevel", 1, R"("targetValueM": 3)"), RocketGoal(20, "tree")})});
    Launch();
    const auto& catalogue = Service<GoalInfoProvider>();
    std::vector<std::string> shown;
    for (const GoalInfo& goal : catalogue.CurrentLevelGoals()) {
        shown.push_back(catalogue.GetIconForGoal(goal).Name() + " " + catalogue.FormatDescription(goal));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "model:forest Connect Forest to Sawmill", "model:sawmill Connect Forest to Sawmill",
                         "items/item_saw Upgrade the Saw to level 2",
                         "goals/upgrade_sector_buildings Upgrade all buildings in region 1 to level 3",
                         "model:tree Send 20 Trees to the rocket"}));
}

TEST_F(GoalsTest, TheBuiltInGoalsOfEveryLevelNameWhatTheirTypesCount) {
    const auto table =
        Resources::ReadJson<OrderedMap<std::string, LevelGoalInfo>>("remote/levelGoalsJson.json", JsonReader::Full);
    // The loop would pass on an empty table, so the number of levels is checked first.
    EXPECT_EQ(table.Count(), 25);
    for (const auto& [name, level] : table) {
        EXPECT_EQ(FindGoalsFault(level, Settings<BuildingsSettings>(), Settings<ResourcesSettings>(),
                                 Settings<InventorySettings>()),
                  std::nullopt)
            << name;
    }
}

/// A delivered entry of the first level, and the error for which it is refused; none if it is played.
struct DeliveredGoals {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    std::string name;
    std::vector<std::string> goals;
    std::string error;
};

class DeliveredGoalsTest : public GoalsTest, public testing::WithParamInterface<DeliveredGoals> {};

TEST_P(DeliveredGoalsTest, AreRefusedForTheBuiltInOnesWhenTheyCanNeverBeMet) {
    const DeliveredGoals& delivered = GetParam();
    // Set before the launch, which decides between the delivered list and the built-in one.
    SetRemote("levelGoalsJson", fmt::format(R"({{"Level 1": {{"goalInfos": [{}], "isEpicChest": "true"}}}})",
                                            fmt::join(delivered.goals, ",")));
    Launch();
    const std::vector<GoalInfo>& played = Service<GoalInfoProvider>().CurrentLevelGoals();
    if (delivered.error.empty()) {
        EXPECT_EQ(played.size(), delivered.goals.size());
        return;
    }
    // One bad goal discards the whole delivered value with a single error. In "UnknownItem" goal 0
    // is sound, and still the 26 built-in goals are played.
    EXPECT_EQ(Global<LogHistory>().errorCount, 1);
    ExpectError(R"([RemoteConfig] "levelGoalsJson" is ignored and its built-in default is used: Level 1: )" +
                delivered.error);
    // Stops the test here if the list is wrong, since front() must not be called on an empty
    // vector.
    ASSERT_EQ(played.size(), 26u);
    EXPECT_EQ(played.front().type, GoalType::LevelUpBuilding);
    EXPECT_EQ(played.front().BuildingNGuid(), IdToGuidConverter::GetGuid("forest"));
}

// Has to stand above kDeliveredGoals, which reads it while the globals are set up in the order of
// their definition.
const std::string kLink = R"("buildingNType": "forest", "buildingMType": "sawmill")";

// The number in an error is the goal's place counted from 0. Three rows put sound goals before the
// bad one to show that the right place is named.
const DeliveredGoals kDeliveredGoals[] = {
    {"Known",
     {Goal("ConnectBuildings", 1, kLink), Goal("UpgradeInventoryItemToNLevel", 2, R"("inventoryItemType": "item_saw")"),
      Goal("SellResourceNTimesToCity", 2, R"("resourceType": "tree")"), RocketGoal(20, "logs")},
     ""},
    {"UnknownItem",
     {Goal("OpenAllSectors", 0), Goal("UpgradeInventoryItemToNLevel", 2, R"("inventoryItemType": "item_lost")")},
     R"(goalInfos[1], UpgradeInventoryItemToNLevel: inventoryItemType "item_lost" names no inventory item)"},
    {"EmptyBuilding",
     {Goal("ConnectBuildings", 1, R"("buildingNType": "forest")")},
     "goalInfos[0], ConnectBuildings: buildingMType is empty"},
    {"UnknownBuilding",
     {RocketGoal(20, "tree"), Goal("OpenBuilding", 1, R"("buildingNType": "castle")")},
     R"(goalInfos[1], OpenBuilding: buildingNType "castle" names no building)"},
    {"UnknownResource",
     {Goal("OpenAllSectors", 0), Goal("OpenAllSectors", 0), RocketGoal(20, "gold_dust")},
     R"(goalInfos[2], SendNResourcesToRocket: resourceType "gold_dust" names no resource)"},
    {"NoGoal", {}, "goalInfos holds no goal"},
};

INSTANTIATE_TEST_SUITE_P(Goals, DeliveredGoalsTest, testing::ValuesIn(kDeliveredGoals),
                         [](const auto& tested) { return tested.param.name; });

struct GoalCase {
    std::string type;
    int n;
    std::string more;
    // The progress right after the launch; `after` is expected once the goal is complete and again
    // after a relaunch.
    std::string before;
    std::function<void()> play;
    std::string after;
};

class GoalTypeTest : public GoalsTest, public testing::WithParamInterface<GoalCase> {};

TEST_P(GoalTypeTest, CompletesAndStaysSoAfterARestart) {
    const GoalCase& goal = GetParam();
    UseLevels({LevelWith({Goal(goal.type, goal.n, goal.more)})});
    Launch();
    EXPECT_EQ(Progress(), goal.before);
    goal.play();
    // Goals that wait for deliveries need time to run, so completion is waited for and not checked
    // at once.
    ASSERT_TRUE(RunUntil([] { return Goals().IsAnyGoalCompleted(); }));
    EXPECT_EQ(Progress(), goal.after);
    Relaunch();
    EXPECT_EQ(Progress(), goal.after);
}

using G = GoalsTest;

// The numbers follow from LevelWith, where a building starts at level 1. Progress is not cut to
// the target: the income that completes "ReceiveCityIncome" takes it to 6 of 5.
const GoalCase kGoalCases[] = {
    {"LevelUpBuilding", 2, R"("buildingNType": "forest")", "1/2", [] { G::BuildingAt(kOtherForest).Level().LevelUp(); },
     "2/2!"},
    {"OpenAllSectors", 0, "", "1/2", G::UnlockSecondSector, "2/2!"},
    {"OpenBuilding", 1, R"("buildingNType": "sawmill")", "0/1", [] { G::Open(kClosedSawmill); }, "1/1!"},
    {"SendToWarehouse", 2, "", "0/2", [] { G::Link(kForest, kWarehouse); }, "2/2!"},
    {"OpenAllHexesInSector", 1, "", "5/6", [] { G::Open(kClosedSawmill); }, "6/6!"},
    {"SendNResourcesToRocket", 2, R"("resourceType": "tree")", "0/2", [] { G::Link(kForest, kRocket); }, "2/2!"},
    {"BuySoftUpgradeNTimes", 1, "", "0/1", G::BuyUpgrade, "1/1!"},
    {"BuyAllSoftUpgrades", 0, "", "0/1", G::BuyUpgrade, "1/1!"},
    {"ReceiveCityIncome", 5, "", "0/5", [] { G::Link(kForest, kCity); }, "6/5!"},
    {"SellResourceNTimesToCity", 2, R"("resourceType": "tree")", "0/2", [] { G::Link(kForest, kCity); }, "2/2!"},
    {"UpgradeInventoryItemToNLevel", 2, R"("inventoryItemType": "item_saw")", "0/2",
     [] {
         // The saw starts at level 0, so level 2 takes two steps.
         for (int step = 0; step < 2; ++step) G::Saw().LevelUp();
     },
     "2/2!"},
    {"UpgradeAnyInventoryItemNTimes", 1, "", "0/1",
     [] {
         for (int step = 0; step < 2; ++step) G::Saw().LevelUp();
     },
     "1/1!"},
    {"UpgradeAllBuildingsInNSectorToMLevel", 1, R"("targetValueM": 2)", "0/3",
     [] {
         // The two forests and the sawmill are the three buildings counted. The sawmill is closed
         // at first and is opened before it is levelled; one step takes each from level 1 to 2.
         G::Open(kClosedSawmill);
         for (const Hex hex : {kForest, kOtherForest, kClosedSawmill}) G::BuildingAt(hex).Level().LevelUp();
     },
     "3/3!"},
    {"OpenAllHexes", 0, "", "5/7",
     [] {
         // Two of the 7 hexes are closed: the sawmill and {2, 1}. The latter lies in sector 2,
         // which is unlocked before its hex is opened.
         G::Open(kClosedSawmill);
         G::UnlockSecondSector();
         G::Open({2, 1});
     },
     "7/7!"},
};

// The type names the test, so it may appear once in the table.
INSTANTIATE_TEST_SUITE_P(Goals, GoalTypeTest, testing::ValuesIn(kGoalCases),
                         [](const auto& tested) { return tested.param.type; });

}  // namespace
}  // namespace tanwick::game
