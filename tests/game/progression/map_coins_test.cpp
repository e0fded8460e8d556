/*
 * Plays on small maps to check when coins appear, what a touch pays and that a taken coin goes
 * away. CoinsOnMap searches the scene under the coins' root, so the tests count the objects that
 * are really there. Dragging a link from the forest to the city starts the income that coins
 * depend on.
 */
#include <string>
#include <vector>

#include "engine/core/numbers.h"
#include "game/economy/income/gpm_service.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/progression/map_coins/map_coins_service.h"
#include "game/progression/map_coins/map_coins_settings.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

class MapCoinsTest : public GameTest {
protected:
    static std::vector<MapCoin*> CoinsOnMap() {
        return Service<WorldHierarchyProvider>().mapCoinsRoot->GetComponentsInChildren<MapCoin>();
    }
};

TEST_F(MapCoinsTest, CoinsNeedIncomeAndLeaveFourTilesFree) {
    // Five empty tiles carry a star, so one coin leaves four free and no second one comes. Tapping
    // the unstarred {1, 2} adds a sixth, which makes room for another coin.
    Launch({.map = {"forest* city* .*", ".* .* .*", ".* ."}});
    RunFor(21s);
    EXPECT_EQ(CoinsOnMap().size(), 0);

    DragLink({0, 0}, {1, 0});
    RunFor(45s);
    ASSERT_EQ(CoinsOnMap().size(), 1);

    TapHex({1, 2});
    RunFrames(2);
    ASSERT_EQ(CoinsOnMap().size(), 2);
    EXPECT_NE(CoinsOnMap()[0]->Hex(), CoinsOnMap()[1]->Hex());
}

TEST_F(MapCoinsTest, ATouchPaysOnceWhatTheCoinWasWorthWhenItAppeared) {
    Launch({.map = {"forest* city* .*", ".* .* .*", ".*"}});
    InventoryItem& moneyBox = *Service<InventoryFeature>().GetItem(InventoryItemType::MapCoinsBonus);
    moneyBox.LevelUp();
    DragLink({0, 0}, {1, 0});
    ASSERT_TRUE(RunUntil([] { return !CoinsOnMap().empty(); }, 60s));
    const Hex hex = CoinsOnMap().front()->Hex();
    const float income = Service<IMapCoinsSettings>().AwardK() * static_cast<float>(Service<GPMService>().GPM());
    // Worked out before the second LevelUp, since the coin must keep the bonus from when it
    // appeared. A bonus of 50 would multiply the income by 1.5, rounded up.
    const int award = CeilToInt((static_cast<float>(moneyBox.CurrentBonus()) * 0.01f + 1) * income);

    moneyBox.LevelUp();
    // Other income between the two readings of the coins would blur the award, so the link is
    // tapped and time passes first.
    TapLink({0, 0}, {1, 0});
    RunFor(3s);
    const int before = Coins();
    TapHex(hex);
    // The second touch at the same place must add nothing.
    TapHex(hex);
    EXPECT_EQ(Coins(), before + award);
    EXPECT_TRUE(Sees("+" + std::to_string(award)));
    EXPECT_EQ(host.vibrations.back(), HapticPreset::LightImpact);

    RunFor(1.5s);
    EXPECT_TRUE(CoinsOnMap().empty());
    EXPECT_FALSE(Sees("+" + std::to_string(award)));
}

}  // namespace
}  // namespace tanwick::game
