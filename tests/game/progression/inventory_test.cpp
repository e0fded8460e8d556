/*
 * Runs the inventory inside a launched game and follows cards as they turn into items, levels and
 * a saved preference. The helpers look up the feature, its items and its card stores on each call,
 * so a test can go on using them after Relaunch. The saved text is used both ways: compared with
 * what the feature wrote, and replaced to see what the loader makes of entries that do not fit.
 * The last test walks the resource settings instead and compares items with buildings.
 */
#include <climits>
#include <string>

#include "engine/inject/signal_bus.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/prefs/pref.h"
#include "game/foundation/settings/buildings_settings.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/foundation/settings/settings.h"
#include "game/progression/inventory/inventory_feature.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

using enum InventoryItemType;
using IdToGuidConverter::GetGuid;

class InventoryTest : public GameTest {
protected:
    static InventoryFeature& Inventory() { return Service<InventoryFeature>(); }
    static InventoryItem& Item(InventoryItemType type) { return *Inventory().GetItem(type); }
    static InventoryCardStorage& Cards(InventoryItemType type) { return *Inventory().FindCard(type); }

    const StringPref saved{"Inventory"};
};

TEST_F(InventoryTest, TheFirstCardUnlocksAnItemAndIsUsedUp) {
    Launch();
    EXPECT_FALSE(saved.IsSet());
    std::string events;
    Item(Saw).OnExistsOnlyChanged.Subscribe(this, [&] { events += "unlocked "; });
    Item(Saw).OnUpgradeOnly.Subscribe(this, [&] { events += "upgraded "; });
    Service<SignalBus>().Subscribe<UpgradeInventoryItemSignal>(this, [&] { events += "saved "; });

    // Zero cards must leave no trace in the events. The first batch of three spends one card on
    // the unlock and keeps two, the next four make six, and LevelUp takes no cards.
    Cards(Sheep).Accrue(0);
    Cards(Saw).Accrue(3);
    Cards(Saw).Accrue(4);
    Item(Saw).LevelUp();
    EXPECT_EQ(events, "unlocked saved upgraded saved ");
    // Only the two ends of the text are compared, so the records in between may change freely.
    EXPECT_TRUE(saved.Value().starts_with(R"({"items":[{"guid":")" + GetGuid("item_saw") + R"(","level":2},)"));
    EXPECT_TRUE(saved.Value().ends_with(R"(},{"guid":")" + GetGuid("item_saw") + R"(","amount":6}]})"));

    Relaunch();
    EXPECT_EQ(Item(Saw).Level(), 2);
    EXPECT_EQ(Cards(Saw).Amount(), 6);
    EXPECT_FALSE(Item(Sheep).Exists());
    EXPECT_EQ(Cards(Sheep).Amount(), 0);
}

TEST_F(InventoryTest, ASaveThatDoesNotFitTheCatalogueStillLoads) {
    const std::string saw = GetGuid("item_saw");
    // Holds an unknown guid, a level above the top, a repeated item and a negative amount. The
    // first saw record wins and its 99 is cut to the top level, so the later 1 is ignored; the
    // amount of -1 becomes 0.
    saved.SetValue(R"({"items":[{"guid":"gone","level":3},{"guid":")" + saw + R"(","level":99},{"guid":")" + saw +
                   R"(","level":1}],"card":[{"guid":")" + saw + R"(","amount":-1}]})");
    Launch();
    const auto& top = Item(Saw).Settings().levels.back();
    EXPECT_EQ(Item(Saw).Level(), top.id);
    EXPECT_EQ(Item(Saw).CurrentBonus(), top.bonus);
    EXPECT_EQ(Item(Saw).LevelUpPrice(), top.price);
    EXPECT_EQ(Cards(Saw).Amount(), 0);

    // Text that breaks off is reported under the preference's name, and the game starts with no
    // items.
    saved.SetValue(R"({"items":[)");
    Relaunch();
    ExpectError("Inventory");
    EXPECT_FALSE(Item(Saw).Exists());
}

TEST_F(InventoryTest, BonusesReadAsFactorsOrPercentages) {
    Launch();
    EXPECT_EQ(Item(Saw).GetBonusText(0), "x1");
    // A factor is one plus the bonus in hundredths without trailing zeros, so 25 gives 1.25 and 10
    // gives 1.1.
    EXPECT_EQ(Item(Saw).GetBonusText(25), "x1.25");
    EXPECT_EQ(Item(Saw).GetBonusText(10), "x1.1");
    EXPECT_EQ(Item(InvestorCrystalsChance).GetBonusText(5), "5%");
}

TEST_F(InventoryTest, EveryGoodHasAnItemThatGatesItsBuildingAboveLevelThree) {
    Launch();
    for (const auto& resource : Settings<ResourcesSettings>().resourceTypes) {
        SCOPED_TRACE(resource.title);
        const InventoryItem* item = Inventory().FindItemByResource(resource.guid);
        const auto* producer = Settings<BuildingsSettings>().GetDataByResource(resource.guid);
        // A resource has both an item and a producing building or neither; those with neither are
        // skipped.
        ASSERT_EQ(item != nullptr, producer != nullptr);
        if (!item) continue;

        const InventoryItemSettings& entry = item->Settings();
        EXPECT_EQ(entry.GetBlockHouseLevel(0), 3);
        EXPECT_EQ(entry.GetNextBlockItemLevel(0), 1);
        EXPECT_EQ(entry.GetBlockHouseLevel(item->MaxLevel()), std::ssize(producer->levels));
        // INT_MAX means that no higher item level is needed, as the limit already equals the
        // building's number of levels.
        EXPECT_EQ(entry.GetNextBlockItemLevel(item->MaxLevel()), INT_MAX);
    }
}

}  // namespace
}  // namespace tanwick::game
