/*
 * Checks on a small launched map which queries still find a building whose object is switched off,
 * and which storages count as being on the map.
 */
#include "game/map/map.h"

#include <vector>

#include "game/economy/buildings/hex_building.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

using MapTest = GameTest;

TEST_F(MapTest, ABuildingThatIsSwitchedOffStaysRegisteredButDoesNotExist) {
    const Hex forest{0, 0};
    const Hex sawmill{1, 0};
    Launch({.map = {"forest* sawmill* city*"}});
    auto& map = Service<Map>();
    BuildingAt(forest).gameObject().SetActive(false);

    EXPECT_TRUE(map.ContainsBuilding(forest, false));
    // With the second argument true, the switched-off forest no longer counts, and it cannot be
    // linked either.
    EXPECT_FALSE(map.ContainsBuilding(forest, true) || map.FindConnectable(forest));
    // The list of generating buildings goes by registration, so the forest stays in it, ahead of
    // the sawmill.
    EXPECT_EQ(map.GetGenerationBuilding(), (Map::BuildingList{&BuildingAt(forest), &BuildingAt(sawmill)}));
    // The city's storage of trees is private.
    EXPECT_EQ(map.GetResourceStoragesOnMap(IdToGuidConverter::GetGuid("tree")),
              std::vector{BuildingAt(sawmill).Storages().front().get()});
}

}  // namespace
}  // namespace tanwick::game
