/*
 * Checks the production cycle of a mine and a factory: how its length is worked out, when it
 * starts, what stops it and when inputs are taken. The fixture launches one map with both
 * buildings, and game time is then run to just before or just after the end of a cycle. The first
 * test builds a generator of its own, so the formula can be checked without the level's data.
 */
#include "game/economy/economy_test.h"
#include "game/economy/production/resource_generator.h"
#include "game/progression/inventory/inventory_item.h"

namespace tanwick::game {
namespace {

constexpr Hex kForest{0, 0};
constexpr Hex kWorkshop{2, 0};

class ProductionTest : public EconomyTest {
protected:
    ProductionTest() { Launch({.map = {"forest* .* chair_workshop*"}}); }

    /// Gives the forest cycles of ten seconds, the first of which begins now.
    IResourceGenerator& RestartForest() {
        IHexBuilding& forest = BuildingAt(kForest);
        // Switching the building off drops the running cycle, and switching it on starts a new
        // one. The interval is set in between, so that the new cycle has it from the start.
        forest.gameObject().SetActive(false);
        forest.Generator()->UpdateInterval(10);
        forest.gameObject().SetActive(true);
        return *forest.Generator();
    }
};

TEST_F(ProductionTest, TheIntervalIsShortenedByUpgradesAndDividedByBoostAndBackpack) {
    InventoryItemSettings settings;
    settings.levels = {{.id = 1, .bonus = 50}};
    const InventoryItem backpack(settings, 1);
    ResourceGenerator generator(nullptr, 10, {}, 1, backpack);
    generator.SetIntervalSpeedBonus(20);
    generator.SetSpeedMultiplier(2);

    // Upgrades cut 10 seconds by 20 percent to 8. Boost and backpack are added, 2 + 0.5, and 8 /
    // 2.5 = 3.2.
    EXPECT_EQ(generator.CalculateInterval(), 3.2f);
}

TEST_F(ProductionTest, AMineMakesOneUnitAndWaitsUntilItHasLeft) {
    const IResourceGenerator& generator = RestartForest();
    RunFor(9.9s);
    EXPECT_EQ(generator.Out()->Count(), 0);
    RunFor(0.2s);
    EXPECT_EQ(generator.Out()->Count(), 1);

    RunFor(11s);
    EXPECT_EQ(generator.Out()->Count(), 1);
    // The finished unit fills the output, so no further cycle starts until it is removed.
    EXPECT_FALSE(generator.GenerationStarted());
    generator.Out()->Remove(1);
    RunFrames();
    EXPECT_TRUE(generator.GenerationStarted());
}

TEST_F(ProductionTest, AnInterruptedCycleIsLostAndABoostAppliesToTheWholeOfARunningOne) {
    RestartForest();
    RunFor(6s);
    IResourceGenerator& generator = RestartForest();
    RunFor(6s);
    // Twelve seconds have passed in all, but the first six were lost with the restart.
    EXPECT_EQ(generator.Out()->Count(), 0);

    // Doubling the speed makes the cycle 5 seconds long. Six have already run, so it ends in the
    // next frame.
    generator.SetSpeedMultiplier(2);
    RunFrames();
    EXPECT_EQ(generator.Out()->Count(), 1);

    generator.Start();
    ExpectError("already started!");
}

TEST_F(ProductionTest, AFactoryNeedsAllItsInputsAndTakesThemAtTheEndOfTheCycle) {
    const IResourceGenerator& generator = *BuildingAt(kWorkshop).Generator();
    Deliver(kWorkshop, "boards", 1);
    Deliver(kWorkshop, "fabric", 5);
    RunFor(1s);
    // Fabric is plentiful, but a chair takes two boards and one is missing.
    EXPECT_FALSE(generator.GenerationStarted());

    Deliver(kWorkshop, "boards", 1);
    RunFor(1s);
    EXPECT_TRUE(generator.GenerationStarted());
    // The boards stay in storage while the cycle runs; they go when the armchair appears.
    EXPECT_EQ(Stock(kWorkshop, "boards"), 2);

    ASSERT_TRUE(RunUntil([] { return Stock(kWorkshop, "armchair") == 1; }));
    EXPECT_EQ(Stock(kWorkshop, "boards"), 0);
    EXPECT_EQ(Stock(kWorkshop, "fabric"), 4);
}

TEST_F(ProductionTest, ANewLevelBringsItsIntervalAndLeavesTheMinesLimit) {
    IHexBuilding& forest = BuildingAt(kForest);
    const float before = forest.Generator()->BaseInterval();
    forest.Level().LevelUpCustom(forest.Level().MaxLevel());

    EXPECT_LT(forest.Generator()->BaseInterval(), before);
    EXPECT_EQ(forest.Generator()->Out()->Limit(), 1);
    EXPECT_TRUE(forest.Level().IsMaxLevelReached());
    // At the top there is no next level to read, so callers must ask IsMaxLevelReached first.
    EXPECT_ANY_THROW(forest.Level().GetNextData());
}

}  // namespace

}  // namespace tanwick::game
