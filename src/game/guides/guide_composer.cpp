/*
 * Asks the manager for each guide once its rule holds. Initialize tests the rules in turn, and
 * those about open tiles, goals, locks or items can also listen for the event that may meet them
 * later. Two chains run through OnGuideCompleted: MapUpgradeGuide, X2Boost, GoalsGuide, and
 * WarehouseGuide, CameraScale, SoftUpgradesGuide. The sector rules have no listener and are tested
 * at Initialize alone. A request made here is no promise, since the manager may queue or refuse
 * it.
 */
#include "game/guides/guide_composer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/hud/labels/prices/sector_lock_ui.h"
#include "game/map/map.h"
#include "game/map/sectors/map_sectors.h"
#include "game/map/tiles/hex_tile.h"
#include "game/progression/goals/goal_service.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

// The comparison is strict: with 10 tiles open the guide still waits, with 11 it is asked for.
constexpr int kOpenTilesBeforeUpgradeGuide = 10;

}  // namespace

GuideComposer::GuideComposer(GuideManager& guideManager, Map& map, const MapSectors& mapSectors,
                             const GameLevelService& gameLevelService, GoalService& goalService,
                             InventoryFeature& inventoryFeature)
    : guideManager(guideManager),
      map(map),
      mapSectors(mapSectors),
      gameLevelService(gameLevelService),
      goalService(goalService),
      inventoryFeature(inventoryFeature) {}

// Subscribes first, so that no completion set off by the requests below is missed. MainGuide is
// asked for before the others and, once it runs, makes their requests queue up in the order of
// these calls. Past cycled index 0 every guide counts as complete, so the other calls return
// without a request.
void GuideComposer::Initialize() {
    guideManager.OnGuideCompleted.Subscribe(this, &GuideComposer::OnGuideCompleted);
    guideManager.TryStartGuide(GuidesType::MainGuide);
    TryStartUpgradeGuide();
    TryStartAfter(GuidesType::MapUpgradeGuide, GuidesType::X2Boost);
    TryStartGoalsGuide();
    TryStartAfter(GuidesType::CameraScale, GuidesType::SoftUpgradesGuide);
    TryStartSectorOpenGuide();
    TryStartInventoryGuide();
    TryStartInSector(2, GuidesType::WarehouseGuide);
    TryStartAfter(GuidesType::WarehouseGuide, GuidesType::CameraScale);
    TryStartInSector(3, GuidesType::RocketGuide);
}

void GuideComposer::Dispose() {
    guideManager.OnGuideCompleted.Unsubscribe(this);
}

// The guide's flag is set before this event is raised, so the predecessor check in TryStartAfter
// passes.
void GuideComposer::OnGuideCompleted(GuidesType completedGuideType) {
    switch (completedGuideType) {
        case GuidesType::MapUpgradeGuide: return TryStartAfter(completedGuideType, GuidesType::X2Boost);
        case GuidesType::WarehouseGuide: return TryStartAfter(completedGuideType, GuidesType::CameraScale);
        case GuidesType::CameraScale: return TryStartAfter(completedGuideType, GuidesType::SoftUpgradesGuide);
        case GuidesType::X2Boost: return TryStartGoalsGuide();
        default: return;
    }
}

void GuideComposer::TryStartAfter(GuidesType predecessor, GuidesType type) {
    if (!IsComplete(type) && IsComplete(predecessor)) guideManager.TryStartGuide(type);
}

// Tests for equality, not for a minimum: a player already in sector 3 has RocketGuide asked for,
// but not WarehouseGuide.
void GuideComposer::TryStartInSector(int sector, GuidesType type) {
    if (!IsComplete(type) && mapSectors.Current() == sector) guideManager.TryStartGuide(type);
}

void GuideComposer::TryStartUpgradeGuide() {
    if (IsComplete(GuidesType::MapUpgradeGuide)) return;
    // Subscribed before the check because the check itself unsubscribes when enough tiles are
    // open. The other way round, the listener would outlive the request.
    map.Opened.Subscribe(this, &GuideComposer::CheckUpgradeGuideStart);
    CheckUpgradeGuideStart();
}

void GuideComposer::CheckUpgradeGuideStart() {
    if (map.OpenTileCount() <= kOpenTilesBeforeUpgradeGuide) return;
    // Names the method, since map.Opened may also carry this object's handler for the lock guide.
    // Dropping it before the request keeps later tiles from asking again, even if the manager has
    // only queued the guide.
    map.Opened.Unsubscribe(this, &GuideComposer::CheckUpgradeGuideStart);
    guideManager.TryStartGuide(GuidesType::MapUpgradeGuide);
}

// Runs at Initialize and again when X2Boost completes; until then it returns without leaving a
// listener.
void GuideComposer::TryStartGoalsGuide() {
    if (IsComplete(GuidesType::GoalsGuide) || !IsComplete(GuidesType::X2Boost)) return;
    if (goalService.IsAnyGoalCompleted()) {
        guideManager.TryStartGuide(GuidesType::GoalsGuide);
    } else {
        goalService.GoalChanged.Subscribe(this, &GuideComposer::OnGoalChanged);
    }
}

// A change to an unfinished goal leaves the listener in place; the first completed goal removes it
// and asks.
void GuideComposer::OnGoalChanged(IGoalItem& changedGoal) {
    if (!changedGoal.GoalData().isCompleted) return;
    goalService.GoalChanged.Unsubscribe(this);
    guideManager.TryStartGuide(GuidesType::GoalsGuide);
}

void GuideComposer::TryStartSectorOpenGuide() {
    // The handler below calls back into this method, so each pass drops the old listener first. It
    // then asks, returns or subscribes afresh, and never holds two subscriptions.
    map.Opened.Unsubscribe(this, &GuideComposer::MapOnOpenedOpenSectorGuide);
    if (IsComplete(GuidesType::LockGuide)) return;
    const SectorLockUI* lock = mapSectors.GetSectorLocks(2);
    // A missing lock is treated like one that cannot be bought yet: the wait goes on.
    if (lock && lock->IsSectorAvailableToBuy()) {
        guideManager.TryStartGuide(GuidesType::LockGuide);
    } else {
        map.Opened.Subscribe(this, &GuideComposer::MapOnOpenedOpenSectorGuide);
    }
}

// One closed tile of sector 1 is enough to keep waiting. Once all are open, each further opening
// tests the lock again.
void GuideComposer::MapOnOpenedOpenSectorGuide() {
    for (const auto& [hex, tile] : map.Tiles()) {
        if (tile->Sector() == 1 && !tile->Open()) return;
    }
    TryStartSectorOpenGuide();
}

void GuideComposer::TryStartInventoryGuide() {
    Log::Info("starting");
    if (IsComplete(GuidesType::InventoryGuide)) return Log::Info("guide completed");
    const int startIndex = ZandorWrapper::ConfigManager().GetConfig().inventoryStartIndex;
    // Cycled index 0 counts as level 1 here: a start index of 1 goes on, while 2 returns without
    // subscribing to the items.
    if (gameLevelService.CycledIndex() + 1 < startIndex) {
        return Log::Info("cycle {}{}", gameLevelService.CycledIndex(), startIndex);
    }
    if (std::ranges::any_of(inventoryFeature.Items(), &InventoryItem::Exists)) return OnItemExistenceChanged();
    for (InventoryItem& item : inventoryFeature.Items()) {
        item.OnExistsOnlyChanged.Subscribe(this, &GuideComposer::OnItemExistenceChanged);
    }
}

// Does not test the items itself, but relies on the caller or the event for that. All items are
// released first, so a second one does not ask again.
void GuideComposer::OnItemExistenceChanged() {
    for (InventoryItem& item : inventoryFeature.Items()) item.OnExistsOnlyChanged.Unsubscribe(this);
    guideManager.TryStartGuide(GuidesType::InventoryGuide);
}

}  // namespace tanwick::game
