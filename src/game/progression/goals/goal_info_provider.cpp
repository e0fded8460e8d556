/*
 * Loads the current level's goals, checks them against the game's settings and puts them in order
 * of play. `Initialize` hands `FindGoalsFault` to the configuration reader as its check, then
 * splits the goals and joins them again with the rocket's at the end. It must run before the goal
 * lists and the index lookup are of use. Icons and descriptions are worked out from the settings
 * at each call and not stored.
 */
#include "game/progression/goals/goal_info_provider.h"

#include <utility>

#include <fmt/core.h>

#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/settings/buildings_settings.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/progression/goals/goal_settings.h"
#include "game/progression/inventory/inventory_settings.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

using Fault = std::optional<std::string>;

/// A member of a settings entry, or an empty one where there is no entry.
template <class Entry, class Member>
Member OrEmpty(const Entry* entry, Member Entry::* member) {
    // Returned by value, since the empty member is a temporary that a reference would outlive.
    return entry ? entry->*member : Member{};
}

/// For an id that the goal's type needs: `key` is its member in the goal's JSON.
Fault NameFault(std::string_view key, const std::string& guid, bool isKnown, std::string_view role) {
    // Emptiness comes first, so that a missing id is reported as such and not as an unknown one.
    // For an unknown one, `GetId` turns the GUID back into the readable form used in the
    // configuration.
    if (guid.empty()) return fmt::format("{} is empty", key);
    if (!isKnown) return fmt::format("{} \"{}\" names no {}", key, IdToGuidConverter::GetId(guid), role);
    return {};
}

Fault GoalFault(const GoalInfo& goal, const BuildingsSettings& buildingsSettings,
                const ResourcesSettings& resourcesSettings, const InventorySettings& inventorySettings) {
    const auto building = [&](std::string_view key, const std::string& guid) {
        return NameFault(key, guid, buildingsSettings.GetByGuid(guid) != nullptr, "building");
    };
    const auto resource = [&] {
        const std::string& guid = goal.ResourceTypeGuid();
        // This lookup returns an entry and not a pointer, so there is no null to test for: the id
        // is known only if the entry found carries the same GUID.
        return NameFault("resourceType", guid, resourcesSettings.GetByGuid(guid).guid == guid, "resource");
    };
    using enum GoalType;
    // Only types that count something named by an id are checked; the rest pass whatever their ids
    // hold. A new type that needs an id must get a case here, or its faults go unnoticed.
    switch (goal.type) {
        case LevelUpBuilding:
        case OpenBuilding: return building("buildingNType", goal.BuildingNGuid());
        case ConnectBuildings: {
            const Fault fault = building("buildingNType", goal.BuildingNGuid());
            // Building M is looked at only once N is in order, as one fault is reported at a time.
            return fault ? fault : building("buildingMType", goal.BuildingMGuid());
        }
        case SendNResourcesToRocket:
        case SellResourceNTimesToCity: return resource();
        case UpgradeInventoryItemToNLevel: {
            const std::string& guid = goal.InventoryItemGuid();
            return NameFault("inventoryItemType", guid, inventorySettings.GetByGuid(guid) != nullptr, "inventory item");
        }
        default: return {};
    }
}

}  // namespace

std::optional<std::string> FindGoalsFault(const LevelGoalInfo& level, const BuildingsSettings& buildingsSettings,
                                          const ResourcesSettings& resourcesSettings,
                                          const InventorySettings& inventorySettings) {
    if (level.goalInfos.empty()) return "goalInfos holds no goal";
    for (std::size_t position = 0; position < level.goalInfos.size(); ++position) {
        const GoalInfo& goal = level.goalInfos[position];
        if (const Fault fault = GoalFault(goal, buildingsSettings, resourcesSettings, inventorySettings)) {
            // The position counts from 0: a third goal that opens a building but names none gives
            // `goalInfos[2], OpenBuilding: buildingNType is empty`.
            return fmt::format("goalInfos[{}], {}: {}", position, NameOf(goal.type), *fault);
        }
    }
    return {};
}

GoalInfoProvider::GoalInfoProvider(const GoalSettings& goalSettings, const BuildingsSettings& buildingsSettings,
                                   const ResourcesSettings& resourcesSettings,
                                   const InventorySettings& inventorySettings, const GameLevelService& gameLevelService)
    : goalSettings(goalSettings),
      buildingsSettings(buildingsSettings),
      resourcesSettings(resourcesSettings),
      inventorySettings(inventorySettings),
      gameLevelService(gameLevelService) {}

// Meant to run once: the goals are appended to both lists without clearing them, so a second run
// would list them twice.
void GoalInfoProvider::Initialize() {
    const RemoteJson& table = ZandorWrapper::ConfigManager().GetConfig().levelGoalsJson;
    const auto fault = [this](const game::LevelGoalInfo& level) {
        return FindGoalsFault(level, buildingsSettings, resourcesSettings, inventorySettings);
    };
    levelGoalInfo = table.ReadLevel<game::LevelGoalInfo>(gameLevelService.CurrentLevelFilename(), {.fault = fault});

    // Configured as A, rocket R, B, the goals end up as A, B, R, with a start index of 2 and R
    // also in the rocket's own list. Both groups keep their configured order. Without rocket goals
    // the start index equals the number of goals.
    for (const GoalInfo& goal : levelGoalInfo.goalInfos) {
        (goal.type == GoalType::SendNResourcesToRocket ? currentLevelRocketGoals : currentLevelGoals).push_back(goal);
    }
    rocketGoalsStartIndex = static_cast<int>(currentLevelGoals.size());
    currentLevelGoals.insert(currentLevelGoals.end(), currentLevelRocketGoals.begin(), currentLevelRocketGoals.end());
}

const GoalInfo* GoalInfoProvider::TryGetGoalInfoByIndex(int index) const {
    // `cmp_less` compares by true value and finds -1 less than any size, so the test against 0 is
    // needed as well. The pointer leads into the list itself and lasts as long as the list is left
    // unchanged.
    return index >= 0 && std::cmp_less(index, currentLevelGoals.size()) ? &currentLevelGoals[index] : nullptr;
}

Sprite GoalInfoProvider::GetIconForGoal(const GoalInfo& goalInfo) const {
    // An icon set for the type wins over whatever the goal names.
    if (const Sprite* icon = goalSettings.goalIconSettings.TryGetIconForGoal(goalInfo.type)) return *icon;

    // N is shown unless the goal asks for M or has no N. If the building chosen that way is empty,
    // the resource is tried and then the item; if it is named but has no entry, the icon is empty
    // and nothing further is tried.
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
    // The text comes from the settings, so its placeholders can be checked only at run time, and a
    // malformed one throws. They go by position: {0} and {1} are the target values N and M, {2}
    // and {3} the titles of buildings N and M, {4} the resource and {5} the item. With N = 5 and a
    // resource titled Iron, `{0} x {4}` gives `5 x Iron`. Changing the order of the arguments
    // would change the meaning of every configured text.
    return fmt::format(
        fmt::runtime(goalSettings.goalDescriptionSettings.GetDescriptionForGoal(goalInfo.type)), goalInfo.targetValueN,
        goalInfo.targetValueM, buildingTitle(goalInfo.BuildingNGuid()), buildingTitle(goalInfo.BuildingMGuid()),
        resourcesSettings.GetByGuid(goalInfo.ResourceTypeGuid()).title,
        OrEmpty(inventorySettings.GetByGuid(goalInfo.InventoryItemGuid()), &InventoryItemSettings::title));
}

}  // namespace tanwick::game
