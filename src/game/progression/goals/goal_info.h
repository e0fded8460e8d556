#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tanwick {
class JsonFields;
struct JsonName;
}  // namespace tanwick

namespace tanwick::game {

enum class GoalType {
    LevelUpBuilding,
    OpenAllSectors,
    OpenBuilding,
    ConnectBuildings,
    SendToWarehouse,
    CompleteNQuests,
    OpenAllHexesInSector,
    SendNResourcesToRocket,
    BuySoftUpgradeNTimes,
    UpgradeInventoryItemToNLevel,
    BuyAllSoftUpgrades,
    UpgradeAllBuildingsInNSectorToMLevel,
    ReceiveCityIncome,
    AccumulateNCoins,
    SellResourceNTimesToCity,
    UpgradeAnyInventoryItemNTimes,
    OpenAllHexes,
};

std::span<const JsonName> JsonNames(GoalType);
/// The type's name in the configuration.
std::string_view NameOf(GoalType type);

/// A chest, or else an amount of one currency.
struct GoalReward {
    bool isChest = false;
    bool isEpicChest = false;
    int amount = 0;

    const std::string& ResourceGuid() const { return currency; }
    void Fields(JsonFields& f);

private:
    std::string currency;
};

/// One goal as the configuration defines it. What the numbers and the ids mean depends on its type.
struct GoalInfo {
    GoalType type = GoalType::LevelUpBuilding;
    GoalReward reward;
    int targetValueN = 0;
    int targetValueM = 0;
    /// The icon shows building M instead of building N.
    bool useMBuildingImage = false;

    /// Each is empty where the type needs none.
    const std::string& BuildingNGuid() const { return buildingNType; }
    const std::string& BuildingMGuid() const { return buildingMType; }
    const std::string& ResourceTypeGuid() const { return resourceType; }
    const std::string& InventoryItemGuid() const { return inventoryItemType; }
    void Fields(JsonFields& f);

private:
    std::string buildingNType;
    std::string buildingMType;
    std::string resourceType;
    std::string inventoryItemType;
};

/// The goals of one level, and the kind of chest that follows the last.
struct LevelGoalInfo {
    std::vector<GoalInfo> goalInfos;
    bool isEpicChest = false;

    void Fields(JsonFields& f);
};

}  // namespace tanwick::game
