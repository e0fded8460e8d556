/*
 * Plays small maps and checks the labels drawn over their buildings: producers, stars, stock,
 * cities, quests and the rocket. The tests change links, storages, levels or the zoom, let the
 * game run where a label needs time, then read its texts, sprites and colours through the fixture.
 * Lookups skip inactive objects unless told otherwise, so a hidden label counts as absent.
 */
#include <string>
#include <utility>

#include "engine/ui/graphics/image.h"
#include "game/economy/buildings/kinds/city.h"
#include "game/economy/prices/upgrade_price.h"
#include "game/economy/quests/quest_building.h"
#include "game/foundation/signals.h"
#include "game/hud/labels/labels_fixture.h"
#include "game/hud/labels/world_space_ui.h"
#include "game/kit/theme.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/map.h"
#include "game/progression/inventory/inventory_feature.h"

namespace tanwick::game {
namespace {

constexpr Hex kFirst{0, 0};
constexpr Hex kSecond{1, 0};

class BuildingLabelsTest : public LabelsFixture {
protected:
    // Returns the live image, so a kept reference shows later colours too. The part must be
    // active, or Piece has nothing to give.
    static Image& Picture(std::string_view label, std::string_view name) {
        return Piece(label, name)->RequireComponent<Image>();
    }

    /// The sprites of the active children.
    static Texts Sprites(const GameObject& row) {
        Texts names;
        for (const Image* image : row.GetComponentsInChildren<Image>()) {
            if (image->gameObject().Name() == "Icon") names.push_back(image->GetSprite().Name());
        }
        return names;
    }
};

TEST_F(BuildingLabelsTest, AProducerTurnsRedWithoutItsLinksAndShowsItsCycle) {
    Launch({.map = {"sawmill* city*", "forest"}});
    const Image& ground = Picture("Generator", "Background");
    DragLink(kFirst, kSecond);
    RunFor(4.5s);
    EXPECT_EQ(ground.GetColor(), theme::kRed) << "a factory needs an incoming link too";
    EXPECT_EQ(Picture("Generator", "Fill").FillAmount(), 0);

    TapHex({0, 1});
    DragLink({0, 1}, kFirst);
    RunFor(1.5s);
    EXPECT_EQ(ground.GetColor(), theme::kWhite);
    EXPECT_TRUE(RunUntil([] { return Picture("Generator", "Fill").FillAmount() > 0.5f; }));

    TapLink(kFirst, kSecond);
    RunFor(1s);
    // The link was missing for 1 s, which is shorter than the delay before a label turns red, so
    // the label must stay white for the next 4 s.
    DragLink(kFirst, kSecond);
    EXPECT_FALSE(RunUntil([&] { return ground.GetColor() != theme::kWhite; }, 4s)) << "relinked in time";
}

TEST_F(BuildingLabelsTest, StarsShowThePresentTierAndTheArrowFollowsPriceAndItem) {
    Launch({.map = {"forest*"}, .coins = 0});
    IHexBuilding& forest = BuildingAt(kFirst);
    InventoryItem& saw = *Service<InventoryFeature>().GetItem(InventoryItemType::Saw);
    const auto arrowWith = [&](int coins) {
        SetCoins(coins);
        RunFrames();
        return Piece("LevelStars", "UpArrow") != nullptr;
    };

    // The saw's level caps the forest's, so at the cap the arrow stays away although the coins
    // suffice. After the saw's level-ups the same price is enough, and one coin less is not.
    forest.Level().LevelUpCustom(saw.Settings().GetBlockHouseLevel(saw.Level()));
    const int price = UpgradePrice(forest, Service<Map>())->amount;
    EXPECT_FALSE(arrowWith(price));
    while (!saw.IsMaxLevel()) saw.LevelUp();
    EXPECT_TRUE(arrowWith(price));
    EXPECT_FALSE(arrowWith(price - 1));

    const std::pair<int, Texts> cases[]{
        {1, {"icons/star_silver"}}, {5, {"star", "star"}}, {9, Texts(3, "icons/star_red")}};
    for (const auto& [level, stars] : cases) {
        forest.Level().LevelUpCustom(level);
        EXPECT_EQ(Sprites(*Piece("LevelStars", "Stars")), stars) << level;
    }
    // The last case left the forest at level 9, where even two billion coins, still within the
    // range of int, bring no arrow.
    EXPECT_FALSE(arrowWith(2'000'000'000));
}

TEST_F(BuildingLabelsTest, StockLabelsHideFromAfarAndCatchUpWhenShownAgain) {
    Launch({.map = {"sawmill* warehouse*"}});
    EXPECT_EQ(Shown("FactoryStorages/"), Texts{"0"});
    EXPECT_FALSE(Piece("WarehouseStock", "Icons"));

    ZoomFully(-1);
    EXPECT_EQ(Shown("FactoryStorages/"), Texts{});
    const StoragePtr trees = BuildingAt(kFirst).Connectable().InTransfers().front();
    // Both storages change while their labels are hidden, so the text and the icon must come from
    // the state found when they are shown again. A stock of 100 reads as 99+.
    trees->Set(100);
    RequireStorage(BuildingAt(kSecond).Storages(), trees->Resource()).Add(1);

    ZoomFully(1);
    EXPECT_EQ(Shown("FactoryStorages/"), Texts{"99+"});
    EXPECT_EQ(Sprites(*Piece("WarehouseStock", "Icons")), Texts{"model:tree"});
}

TEST_F(BuildingLabelsTest, ACityShowsItsSalesAndCallsFromAfarWhenItIsReady) {
    Launch({.map = {"forest* city* . . . . . . . . . ."}});
    EXPECT_EQ(Shown("CityLevel/"), (Texts{"1", "2"}));
    DragLink(kFirst, kSecond);
    ASSERT_TRUE(RunUntil([] { return Shown("Gain/") == Texts{"+3"}; }));
    // Unlinking stops the sales, and 4 s let the gains already on their way play out. A played
    // gain may stay as an inactive object, which is why the last check of this test searches those
    // too.
    TapLink(kFirst, kSecond);
    RunFor(4s);
    EXPECT_FALSE(Root().Find("Gain")) << "every gain has played to its end";
    DragLink(kFirst, kSecond);
    EXPECT_TRUE(RunUntil([] { return Shown("Gain/") == Texts{"+3"}; })) << "a gain that has played shows again";
    TapLink(kFirst, kSecond);

    const CityModel& city = dynamic_cast<City&>(BuildingAt(kSecond)).CityModel();
    // One short of the target with the city out of sight: no pin yet. The single exchange added
    // below makes the city ready and brings up the pin, which leads the camera back.
    city.ExchangeStorage().Set(city.NextLevelTargetExchangeCount() - 1);
    Service<DragCamera>().MoveCameraToHex(Hex{11, 0});
    RunFrames(2);
    EXPECT_FALSE(Piece("CityLevel", "UpArrow") || Sees("Pin"));

    city.ExchangeStorage().Add(1);
    RunFrames(2);
    Tap("Pin");
    RunFor(1s);
    EXPECT_FALSE(Sees("Pin"));
    EXPECT_TRUE(Sees("CityLevel/Progress/Badge/Level"));
    EXPECT_TRUE(Piece("CityLevel", "UpArrow"));

    IBuildingLevel& level = city.Building().Level();
    level.LevelUpCustom(level.MaxLevel());
    EXPECT_EQ(Shown("CityLevel/"), Texts{});

    Service<WorldSpaceUI>().UnregisterBuilding(city.Building());
    RunFrames();
    EXPECT_FALSE(Root().Find("Gain", Search::IncludeInactive)) << "the gains that wait go with their city's labels";
}

TEST_F(BuildingLabelsTest, AQuestCountsDownEachTaskAndItsLabelLeavesWithIt) {
    Launch({.map = {"forest* quest*"}, .records = [](MapDataLayer& level) {
                level.AddQuest(kSecond, {Goods("tree", 2), Goods("logs", 7)}, {Goods("crystals", 5)}, 0, 0, 0, 0);
            }});
    EXPECT_EQ(Shown("QuestTasks/"), (Texts{"2", "7"}));
    DragLink(kFirst, kSecond);
    // The tree task alone can move, as the forest sends no logs: its number goes from 2 to 1, then
    // gives way to the Done mark while the 7 stays.
    EXPECT_TRUE(RunUntil([] { return Shown("QuestTasks/") == Texts{"1", "7"}; }));
    EXPECT_TRUE(RunUntil([] { return Shown("QuestTasks/") == Texts{"7"}; }));
    EXPECT_TRUE(Piece("QuestTasks", "Done"));

    // Completion comes from the signal, though the logs were not delivered. The texts vanish at
    // once, while the object itself may take some frames to go.
    Service<SignalBus>().Fire(CompleteQuestSignal{dynamic_cast<QuestBuilding&>(BuildingAt(kSecond)).QuestModel()});
    EXPECT_EQ(Shown("QuestTasks/"), Texts{});
    EXPECT_TRUE(RunUntil([] { return !Root().Find("QuestTasks", Search::IncludeInactive); }));
}

TEST_F(BuildingLabelsTest, TheRocketPulsesUntilItIsLinkedAndTicksOffItsTasks) {
    Launch({.map = {"forest* rocket*"}, .goals = R"([
        {"type": "SendNResourcesToRocket", "targetValueN": 2, "resourceType": "tree",
         "reward": {"currency": "coins", "amount": 1}},
        {"type": "SendNResourcesToRocket", "targetValueN": 9, "resourceType": "logs",
         "reward": {"currency": "coins", "amount": 1}}])"});
    const Transform& row = Piece("RocketTasks", "Task")->transform();
    const auto pulses = [&] { return RunUntil([&] { return row.LocalScale().x > 1.2f; }, 1s); };
    EXPECT_TRUE(pulses());
    EXPECT_TRUE(Piece("RocketTasks", "Future"));

    DragLink(kFirst, kSecond);
    EXPECT_EQ(row.LocalScale().x, 1);
    ASSERT_TRUE(RunUntil([] { return Shown("RocketTasks/") == Texts{"9"}; }));
    // The same row now stands for the logs, which the forest cannot send, so it pulses again in
    // spite of the link.
    EXPECT_TRUE(pulses());
    EXPECT_TRUE(Piece("TaskStates", "Done") && Piece("TaskStates", "Current"));
    EXPECT_FALSE(Piece("TaskStates", "Future"));
}

}  // namespace
}  // namespace tanwick::game
