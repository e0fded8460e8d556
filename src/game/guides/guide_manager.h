#pragma once

#include "engine/core/event.h"

namespace tanwick::game {

class GameLevelService;
class UserDataProvider;

/// Tells the rest of the game how far the player is through the tutorial.
class GuideManager final {
public:
    enum class GuidesType {
        MainGuide,
        LockGuide,
        MapUpgradeGuide,
        SoftUpgradesGuide,
        WarehouseGuide,
        CameraScale,
        RocketGuide,
        X2Boost,
        InventoryGuide,
        GoalsGuide,
    };

    GuideManager(const GameLevelService& gameLevelService, const UserDataProvider& userDataProvider)
        : gameLevelService(gameLevelService), userDataProvider(userDataProvider) {}

    /// After the first level of an installation every guide counts as complete.
    bool IsGuideComplete(GuidesType type) const;

    Event<GuidesType> OnGuideCompleted;

private:
    const GameLevelService& gameLevelService;
    const UserDataProvider& userDataProvider;
};

using GuidesType = GuideManager::GuidesType;

}  // namespace tanwick::game
