#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphics/sprite.h"
#include "game/foundation/lifecycle.h"
#include "game/progression/goals/goal_info.h"

namespace tanwick::game {

class BuildingsSettings;
class GameLevelService;
class GoalSettings;
class InventorySettings;
class ResourcesSettings;

/// What keeps a level's goals from ever being met, in words for whoever configured them: it has none, or a goal lacks
/// or misnames the building, resource or item that its type counts. Nothing when there is no such fault.
std::optional<std::string> FindGoalsFault(const LevelGoalInfo& level, const BuildingsSettings& buildingsSettings,
                                          const ResourcesSettings& resourcesSettings,
                                          const InventorySettings& inventorySettings);

/// The current level's goals as the remote configuration defines them, and the icon and the text of each.
class GoalInfoProvider final : public IManuallyInitializable {
public:
    GoalInfoProvider(const GoalSettings& goalSettings, const BuildingsSettings& buildingsSettings,
                     const ResourcesSettings& resourcesSettings, const InventorySettings& inventorySettings,
                     const GameLevelService& gameLevelService);

    void Initialize() override;

    /// In the order of play: as configured, but with the rocket's goals last.
    const std::vector<GoalInfo>& CurrentLevelGoals() const { return currentLevelGoals; }
    /// The rocket's tasks.
    const std::vector<GoalInfo>& CurrentLevelRocketGoals() const { return currentLevelRocketGoals; }
    int RocketGoalsStartIndex() const { return rocketGoalsStartIndex; }
    const game::LevelGoalInfo& LevelGoalInfo() const { return levelGoalInfo; }
    /// Null when there is no such goal.
    const GoalInfo* TryGetGoalInfoByIndex(int index) const;

    /// The type's own icon, or else that of the building, resource or item that the goal names. It may be empty.
    Sprite GetIconForGoal(const GoalInfo& goalInfo) const;
    std::string FormatDescription(const GoalInfo& goalInfo) const;

private:
    const GoalSettings& goalSettings;
    const BuildingsSettings& buildingsSettings;
    const ResourcesSettings& resourcesSettings;
    const InventorySettings& inventorySettings;
    const GameLevelService& gameLevelService;

    game::LevelGoalInfo levelGoalInfo;
    std::vector<GoalInfo> currentLevelGoals;
    std::vector<GoalInfo> currentLevelRocketGoals;
    int rocketGoalsStartIndex = 0;
};

}  // namespace tanwick::game
