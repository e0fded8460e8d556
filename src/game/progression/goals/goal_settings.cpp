/*
 * Binds the goal icons and descriptions to JSON, with both groups required in the settings.
 */
#include "game/progression/goals/goal_settings.h"

#include "engine/ui/graphics/sprite_json.h"

namespace tanwick::game {

void GoalIconSettings::Fields(JsonFields& f) {
    f("icons", icons);
}

void GoalDescriptionSettings::Fields(JsonFields& f) {
    f("goalDescriptions", goalDescriptions);
    // Runs after the map is bound, since it looks into the values just read. GetDescriptionForGoal
    // expects an entry for whichever type it is given.
    for (const JsonName& named : JsonNames(GoalType{})) {
        const bool described = goalDescriptions.Contains(static_cast<GoalType>(named.value));
        f.Check(described, std::string(named.name) + " has no description");
    }
}

void GoalSettings::Fields(JsonFields& f) {
    f.Required("goalIconSettings", goalIconSettings);
    f.Required("goalDescriptionSettings", goalDescriptionSettings);
}

}  // namespace tanwick::game
