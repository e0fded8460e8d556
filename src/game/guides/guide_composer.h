#pragma once

#include "engine/core/owner.h"
#include "game/foundation/lifecycle.h"
#include "game/guides/guide_manager.h"

namespace tanwick::game {

class GameLevelService;
class GoalService;
class IGoalItem;
class InventoryFeature;
class Map;
class MapSectors;

/// The rules of when each guide is asked for: at the level's start, on an event of the game, or after another guide.
/// Whether it then starts, waits or is refused is the manager's business.
class GuideComposer final : public Owner, public IManuallyInitializable, public IManuallyDisposable {
public:
    GuideComposer(GuideManager& guideManager, Map& map, const MapSectors& mapSectors,
                  const GameLevelService& gameLevelService, GoalService& goalService,
                  InventoryFeature& inventoryFeature);

    /// After every service that a guide points at.
    void Initialize() override;
    void Dispose() override;

private:
    bool IsComplete(GuidesType type) const { return guideManager.IsGuideComplete(type); }
    void OnGuideCompleted(GuidesType completedGuideType);
    void TryStartAfter(GuidesType predecessor, GuidesType type);
    void TryStartInSector(int sector, GuidesType type);

    void TryStartUpgradeGuide();
    void CheckUpgradeGuideStart();
    void TryStartGoalsGuide();
    void OnGoalChanged(IGoalItem& changedGoal);
    void TryStartSectorOpenGuide();
    void MapOnOpenedOpenSectorGuide();
    void TryStartInventoryGuide();
    void OnItemExistenceChanged();

    GuideManager& guideManager;
    Map& map;
    const MapSectors& mapSectors;
    const GameLevelService& gameLevelService;
    GoalService& goalService;
    InventoryFeature& inventoryFeature;
};

}  // namespace tanwick::game
