#pragma once

#include <memory>

#include "game/progression/goals/goal_item.h"

namespace tanwick {
class Container;
}

namespace tanwick::game {

/// Makes the goal item of a goal's type, injected but not yet initialised.
class GoalItemFactory {
public:
    explicit GoalItemFactory(Container& container) : container(container) {}

    /// `info` must outlive the item.
    std::unique_ptr<IGoalItem> Create(const GoalInfo& info, const GoalData& goalData) const;

private:
    Container& container;
};

}  // namespace tanwick::game
