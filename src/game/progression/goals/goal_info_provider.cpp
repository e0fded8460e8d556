#include "game/progression/goals/goal_info_provider.h"

#include <utility>

#include <fmt/core.h>

#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/settings/buildings_settings.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/progression/goals/goal_settings.h"
#include "game/progression/inventory/inventory_settings.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

/// A member of a settings entry, or an empty one where there is no entry.
template <class Entry, class Member>
Member OrEmpty(const Entry* entry, Member Entry::* member) {
    return entry ? entry->*member : Member{};
}

}  // namespace

GoalInfoProvider::GoalInfoProvider(const GoalSettings& goalSettings, const BuildingsSettings& buildingsSettings,
                                   const ResourcesSettings& resourcesSettings,
                                   const InventorySettings& inventorySettings, const GameLevelService& gameLevelService)
    : goalSettings(goalSettings),
      buildingsSettings(buildingsSettings),
      resourcesSettings(resourcesSettings),
      inventorySettings(inventorySettings),
      gameLevelService(gameLevelService) {}

void GoalInfoProvider::Initialize() {
    const RemoteJson& table = ZandorWrapper::ConfigManager().GetConfig().levelGoalsJson;
    levelGoalInfo = table.ReadLevel<game::LevelGoalInfo>(gameLevelService.CurrentLevelFilename());

    for (const GoalInfo& goal : levelGoalInfo.goalInfos) {
        (goal.type == GoalType::SendNResourcesToRocket ? currentLevelRocketGoals : currentLevelGoals).push_back(goal);
    }
    rocketGoalsStartIndex = static_cast<int>(currentLevelGoals.size());
    currentLevelGoals.insert(currentLevelGoals.end(), currentLevelRocketGoals.begin(), currentLevelRocketGoals.end());
}

const GoalInfo* GoalInfoProvider::TryGetGoalInfoByIndex(int index) const {
    return index >= 0 && std::cmp_less(index, currentLevelGoals.size()) ? &currentLevelGoals[index] : nullptr;
}

Sprite GoalInfoProvider::GetIconForGoal(const GoalInfo& goalInfo) const {
    if (const Sprite* icon = goalSettings.goalIconSettings.TryGetIconForGoal(goalInfo.type)) return *icon;

    const bool showsN = !goalInfo.useMBuildingImage && !goalInfo.BuildingNGuid().empty();
    if (const std::string& building = showsN ? goalInfo.BuildingNGuid() : goalInfo.BuildingMGuid(); !building.empty()) {
        return OrEmpty(buildingsSettings.GetByGuid(building), &BuildingsSettings::BuildingData::buildingImage);
    }
    if (!goalInfo.ResourceTypeGuid().empty()) return resourcesSettings.GetByGuid(goalInfo.ResourceTypeGuid()).icon;
    return OrEmpty(inventorySettings.GetByGuid(goalInfo.InventoryItemGuid()), &InventoryItemSettings::icon);
}

std::string GoalInfoProvider::FormatDescription(const GoalInfo& goalInfo) const {
    const auto buildingTitle = [this](const std::string& guid) {
        return OrEmpty(buildingsSettings.GetByGuid(guid), &BuildingsSettings::BuildingData::title);
    };
    return fmt::format(
        fmt::runtime(goalSettings.goalDescriptionSettings.GetDescriptionForGoal(goalInfo.type)), goalInfo.targetValueN,
        goalInfo.targetValueM, buildingTitle(goalInfo.BuildingNGuid()), buildingTitle(goalInfo.BuildingMGuid()),
        resourcesSettings.GetByGuid(goalInfo.ResourceTypeGuid()).title,
        OrEmpty(inventorySettings.GetByGuid(goalInfo.InventoryItemGuid()), &InventoryItemSettings::title));
}

}  // namespace tanwick::game
