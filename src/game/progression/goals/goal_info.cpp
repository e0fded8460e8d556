/*
 * Maps the goals of a level between their JSON and the records that the game uses. The `Fields`
 * methods nest, from the level through its goals to their rewards, and goal types go by the names
 * in `JsonNames`. Ids pass through `ReadableId`, so the records hold GUIDs while the text keeps
 * readable ids; whether a GUID names a real entry is left to `FindGoalsFault`.
 */
#include "game/progression/goals/goal_info.h"

#include <algorithm>

#include "engine/core/json.h"
#include "game/foundation/identity/id_to_guid_converter.h"

namespace tanwick::game {
namespace {

/// A readable id in the text and its GUID in the record. Unlike a role it lets an unknown id pass.
struct ReadableId {
    static void Read(const JsonInput& input, std::string& guid) {
        // A value that is no text is looked up as an empty id instead of being refused here.
        guid = IdToGuidConverter::GetGuid(input.Text().value_or(""));
    }
    static JsonValue Write(const std::string& guid) { return IdToGuidConverter::GetId(guid); }
};

}  // namespace

std::span<const JsonName> JsonNames(GoalType) {
    using enum GoalType;
    // Static, because the returned span points into the table after the call has ended.
    static constexpr JsonName kNames[] = {
        {"LevelUpBuilding", LevelUpBuilding},
        {"OpenAllSectors", OpenAllSectors},
        {"OpenBuilding", OpenBuilding},
        {"ConnectBuildings", ConnectBuildings},
        {"SendToWarehouse", SendToWarehouse},
        {"CompleteNQuests", CompleteNQuests},
        {"OpenAllHexesInSector", OpenAllHexesInSector},
        {"SendNResourcesToRocket", SendNResourcesToRocket},
        {"BuySoftUpgradeNTimes", BuySoftUpgradeNTimes},
        {"UpgradeInventoryItemToNLevel", UpgradeInventoryItemToNLevel},
        {"BuyAllSoftUpgrades", BuyAllSoftUpgrades},
        {"UpgradeAllBuildingsInNSectorToMLevel", UpgradeAllBuildingsInNSectorToMLevel},
        {"ReceiveCityIncome", ReceiveCityIncome},
        {"AccumulateNCoins", AccumulateNCoins},
        {"SellResourceNTimesToCity", SellResourceNTimesToCity},
        {"UpgradeAnyInventoryItemNTimes", UpgradeAnyInventoryItemNTimes},
        {"OpenAllHexes", OpenAllHexes},
    };
    return kNames;
}

// The search result is used without a test for the end, so each type needs a row in `JsonNames`,
// and a value outside the enum must not be passed in.
std::string_view NameOf(GoalType type) {
    const auto names = JsonNames(type);
    return std::ranges::find(names, static_cast<int>(type), &JsonName::value)->name;
}

void GoalReward::Fields(JsonFields& f) {
    f("isChest", isChest)("isEpicChest", isEpicChest)("currency", currency, ReadableId{})("amount", amount);
}

void GoalInfo::Fields(JsonFields& f) {
    f("type", type);
    // The bounds are the first and the last enumerator. A type added after `OpenAllHexes` fails
    // this check until the upper bound is moved.
    f.Check(type >= GoalType::LevelUpBuilding && type <= GoalType::OpenAllHexes, "unknown goal type");
    f("reward", reward);
    f("targetValueN", targetValueN);
    f("targetValueM", targetValueM);
    f("buildingNType", buildingNType, ReadableId{});
    f("buildingMType", buildingMType, ReadableId{});
    f("useMBuildingImage", useMBuildingImage);
    f("resourceType", resourceType, ReadableId{});
    f("inventoryItemType", inventoryItemType, ReadableId{});
}

void LevelGoalInfo::Fields(JsonFields& f) {
    f("goalInfos", goalInfos)("isEpicChest", isEpicChest);
}

}  // namespace tanwick::game
