#pragma once

#include <map>
#include <memory>
#include <optional>
#include <queue>

#include "engine/core/event.h"

namespace tanwick {
class Container;
}

namespace tanwick::game {

class IGuideInvoker;

/// Runs the tutorial's guides, one at a time, and tells the rest of the game how far the player is through them.
/// Guides run on the first level of an installation only; afterwards every one counts as complete.
class GuideManager final : public Owner {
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

    explicit GuideManager(Container& diContainer);
    ~GuideManager() override;

    /// False when the guide may not start, or has to wait behind the one that runs.
    bool TryStartGuide(GuidesType type);
    bool IsGuideComplete(GuidesType type) const;
    /// Ends a guide at once, running or not, and marks it complete.
    void Skip(GuidesType type);
    bool IsAnyGuideStarted() const { return guide != nullptr; }
    std::optional<GuidesType> RunningGuide() const;

    /// The first of the waiting guides has been tried by then.
    Event<GuidesType> OnGuideCompleted;

private:
    IGuideInvoker& FindGuide(GuidesType type) const;
    void CompleteGuide();

    Container& diContainer;
    /// Each is made at the first question about its guide.
    mutable std::map<GuidesType, std::unique_ptr<IGuideInvoker>> guideInvokers;
    /// The one that runs.
    IGuideInvoker* guide = nullptr;
    std::queue<GuidesType> guidesInQueue;
};

using GuidesType = GuideManager::GuidesType;

}  // namespace tanwick::game
