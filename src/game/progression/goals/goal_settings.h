#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/ui/graphics/sprite.h"
#include "game/progression/goals/goal_info.h"

namespace tanwick::game {

/// The icons of goal types. A type without one shows the building, resource or item that each goal names.
struct GoalIconSettings {
    OrderedMap<GoalType, Sprite> icons;

    const Sprite* TryGetIconForGoal(GoalType type) const { return icons.Find(type); }
    void Fields(JsonFields& f);
};

/// A text for every goal type. {0} and {1} stand for N and M, {2} and {3} for the titles of the buildings N and M,
/// {4} for the resource's and {5} for the item's.
struct GoalDescriptionSettings {
    OrderedMap<GoalType, std::string> goalDescriptions;

    const std::string& GetDescriptionForGoal(GoalType type) const { return goalDescriptions.At(type); }
    void Fields(JsonFields& f);
};

/// How goals are shown.
class GoalSettings {
public:
    static constexpr std::string_view kFileName = "Goals";

    void Fields(JsonFields& f);

    GoalIconSettings goalIconSettings;
    GoalDescriptionSettings goalDescriptionSettings;
};

}  // namespace tanwick::game
