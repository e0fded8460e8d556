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

    /// False when the guide may not start, or has to wait behind the one that runs.
    bool TryStartGuide(GuidesType type);
    /// Ends a guide at once, running or not, and marks it complete.
    void Skip(GuidesType type);
    bool IsAnyGuideStarted() const { return startedGuides > 0; }
    /// After the first level of an installation every guide counts as complete.
    bool IsGuideComplete(GuidesType type) const;

    Event<GuidesType> OnGuideCompleted;

private:
    const GameLevelService& gameLevelService;
    const UserDataProvider& userDataProvider;
    int startedGuides = 0;
};

using GuidesType = GuideManager::GuidesType;

}  // namespace tanwick::game
