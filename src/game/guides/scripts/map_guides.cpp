/*
 * Builds the step queues of the guides that play on the map, and hands over the start awards of
 * those that make the player buy something. Queues are nested: a lock or hand in the outer queue
 * holds for the whole guide, while one in an inner queue lifts when that part ends. The wait comes
 * last in its queue, since a step starts only when the one before it completes. The index
 * arguments number the steps for analytics.
 */
#include "game/guides/scripts/map_guides.h"

#include "engine/core/context.h"
#include "engine/core/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/buildings/hex_building.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/guides/steps/condition_waits.h"
#include "game/guides/steps/lock_steps.h"
#include "game/guides/steps/pointer_steps.h"
#include "game/hud/bottom_bar/bottom_hud_provider.h"
#include "game/hud/labels/prices/sector_lock_ui.h"
#include "game/hud/layout/hud_provider.h"
#include "game/hud/popups/popup_provider.h"
#include "game/hud/popups/production/factory_popup.h"
#include "game/hud/popups/production/production_building_popup.h"
#include "game/hud/windows/windows_provider.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/map.h"
#include "game/map/sectors/map_sectors.h"
#include "game/progression/goals/goal_service.h"
#include "game/progression/goals/views/goal_popup_provider.h"
#include "game/progression/investor/investor_feature.h"

namespace tanwick::game {

// MainGuide

QueuePtr MainGuide::GenerateQueue() {
    // The hand, map lock and wait at the end are laid straight into the outer queue, so the hand
    // and the lock stay until a link breaks. The link from stepHex2 to stepHex4 that the wait
    // looks for is the one built in step 2.
    return Queue(LockUi(),
                 LockPopups(),
                 NewOpenTileQueue(stepHex3, 1),
                 NewConnectQueue(stepHex2, stepHex4, 2),
                 NewOpenTileQueue(stepHex5, 3),
                 NewOpenTileQueue(stepHex6, 4),
                 NewOpenTileQueue(stepHex7, 5),
                 NewConnectQueue(stepHex2, stepHex7, 6),
                 NewConnectQueue(stepHex7, stepHex4, 7),
                 NewTapHandStep(stepHex3),
                 LockMapExcept(stepHex3),
                 Step<WaitForConnectionBroke>(*connectionsService, stepHex2, stepHex4, Reported(8)));
}

void MainGuide::OnStart() {
    // The 4 matches the tiles that GenerateQueue has the player open: stepHex3, stepHex5, stepHex6
    // and stepHex7. Change one with the other, or the award no longer fits the purchases.
    PayAward(TilePrices(1, map->OpenTileCount(), 4),
             PlayerPrefsService::IsGuidMainGold,
             PlayerPrefsService::SetIsGuidMainGold);
}

// MapUpgradeGuide

QueuePtr MapUpgradeGuide::GenerateQueue() {
    const FactoryPopup& popup = uiHierarchyProvider->popupProvider->FactoryPopup();
    // The case is chosen once, as the queue is built. At level 2 or above there is nothing left to
    // teach, so a short wait is all that runs. An empty queue would not do, because it never
    // completes.
    if (map->Buildings().At(stepHexSawWill)->Level().Level() >= 2) return Queue(Step<Wait>(0.3s));
    // With the popup already open the tap on the tile is left out, but the upgrade keeps index 2,
    // so its number is the same on both paths.
    if (popup.IsActiveAndEnabled()) return Queue(TapUpgrade(popup, 2));
    return Queue(NewOpenUpgradeTile(1), TapUpgrade(popup, 2));
}

void MapUpgradeGuide::OnStart() {
    PayAward(startTutorialAward, PlayerPrefsService::IsGuideUpgradeGold, PlayerPrefsService::SetIsGuideUpgradeGold);
}

QueuePtr MapUpgradeGuide::NewOpenUpgradeTile(int index) const {
    // This runs while the queue is being built, not as a step, so the camera is sent off before
    // LockCamera starts.
    dragCamera->MoveCameraToHex(Vec2Int(stepHexSawWill), 0.5s);
    return Queue(NewTapHandStep(stepHexSawWill),
                 LockUi(),
                 LockMapExcept(stepHexSawWill),
                 LockCamera(),
                 Step<WaitForHexUpgradeTap>(stepHexSawWill, *signalBus, Reported(index)));
}

QueuePtr MapUpgradeGuide::TapUpgrade(const FactoryPopup& popup, int index) const {
    const ProductionBuildingPopup& bubble = popup.ProductionBuildingPopup();
    // The bubble's objects are fetched as the queue is built, which may be before the popup is
    // opened. The wait listens for this building's upgrade signal, not for a click on the button.
    return Queue(NewTapHandStep(Fixed(bubble.HandPosition().gameObject())),
                 LockUiExcept(Fixed(bubble.UpgradeButton().gameObject())),
                 LockMapExcept(stepHexSawWill),
                 LockCamera(),
                 Step<KeepPopupOpenStep>(*popupsController),
                 Step<WaitForUpgradeTap>(stepHexSawWill, *signalBus, Reported(index)));
}

// OpenLockGuide

QueuePtr OpenLockGuide::GenerateQueue() {
    return Queue(NewOpenSectorQueue(1));
}

void OpenLockGuide::OnStart() {
    PayAward(startTutorialAward,
             PlayerPrefsService::IsGuideOpenSectorGold,
             PlayerPrefsService::SetIsGuideOpenSectorGold);
}

QueuePtr OpenLockGuide::NewOpenSectorQueue(int index) const {
    const auto handPoint = [this] {
        const GameObject* point = GetSectorLockGuideTransform();
        return point ? RectOf(*point).WorldRect().Center() : Vec2(0);
    };
    dragCamera->MoveCameraToHex(Vec2Int(moveCameraHex), 0.5s);
    // LockUiStep calls its function when the step starts. If there is no button by then, it logs
    // an error, locks nothing and lets the queue go on. The wait ends once the current sector is 2
    // or higher.
    return Queue(Step<LockUiStep>([this] { return GetSectorUnlockButton(); }, *uiHierarchyProvider->guideCanvas),
                 NewHandStep(GuideHand::BuildTap, handPoint, {}),
                 LockCamera(),
                 LockMapExcept(moveCameraHex),
                 Step<WaitForLockOpened>(*mapSectors, 2, Reported(index)));
}

GameObject* OpenLockGuide::GetSectorLockGuideTransform() const {
    const SectorLockUI* lock = mapSectors->GetSectorLocks(mapSectors->Current() + 1);
    return lock ? &lock->GuideTransform().gameObject() : nullptr;
}

GameObject* OpenLockGuide::GetSectorUnlockButton() const {
    const SectorLockUI* lock = mapSectors->GetSectorLocks(mapSectors->Current() + 1);
    return lock ? &lock->UnlockButton().gameObject() : nullptr;
}

// MapWarehouseGuide

QueuePtr MapWarehouseGuide::GenerateQueue() {
    // Standing first, the HUD step is undone last, after the other locks are lifted, and also when
    // the guide is reverted midway. Each link starts where the one before it ended, from
    // seventhTapHex to citiHex.
    return Queue(Step<ActionStep>([this] { ClearHud(); }, [this] { RestoreHud(); }),
                 LockUi(),
                 LockPopups(),
                 DistancedCamera(secondTapHex, 8.5f, 1),
                 NewOpenTileQueue(firstTapHex, 2),
                 NewOpenTileQueue(secondTapHex, 3),
                 NewOpenTileQueue(thirdTapHex, 4),
                 NewOpenTileQueue(fourthTapHex, 5),
                 NewOpenTileQueue(fifthTapHex, 6),
                 NewOpenTileQueue(sixthTapHex, 7),
                 NewOpenTileQueue(seventhTapHex, 8),
                 NewConnectQueue(seventhTapHex, fifthTapHex, 9),
                 NewConnectQueue(fifthTapHex, thirdTapHex, 10),
                 NewConnectQueue(thirdTapHex, firstTapHex, 11),
                 DistancedCamera({8, 8}, 12, 12),
                 NewConnectQueue(firstTapHex, citiHex, 13));
}

void MapWarehouseGuide::OnStart() {
    PayAward(TilePrices(2, 0, 7),
             PlayerPrefsService::IsGuideWarehouseGold,
             PlayerPrefsService::SetIsGuideWarehouseGold);
}

QueuePtr MapWarehouseGuide::DistancedCamera(Hex hex, float size, int index) const {
    return Queue(Step<MoveCameraStep>(*dragCamera, hex),
                 LockCamera(),
                 LockMapExcept(firstTapHex),
                 ZoomCameraTo(size, index));
}

void MapWarehouseGuide::ClearHud() const {
    // On a 9:16 screen the seventh tile lies under the boosts.
    Hud().BottomHud().SetBoostsShown(false);
    Hud().SetGoalsBarActive(false);
    Hud().SetInvestorButtonActive(false);
    // Set last here and cleared first in RestoreHud, so that these elements are not switched while
    // the flag is up.
    Hud().SetIsLockedByGuide(true);
}

void MapWarehouseGuide::RestoreHud() const {
    Hud().SetIsLockedByGuide(false);
    Hud().BottomHud().SetBoostsShown(true);
    // Asked afresh, not remembered from ClearHud, so a change during the guide is taken into
    // account.
    Hud().SetGoalsBarActive(goalService->IsGoalFunctionalityVisible());
    Hud().SetInvestorButtonActive(investorFeature->IsActive());
}

// RocketGuide

QueuePtr RocketGuide::GenerateQueue() {
    // Opening the rocket's tile shows the goals window, which the player has to be able to close.
    const GoalPopupProvider& goalsWindow = *Windows().goalPopupProvider;
    // The exception is in the outer queue, so the window stays usable throughout. The last link
    // waits behind it in a queue of its own.
    return Queue(LockUiExcept(Fixed(goalsWindow.gameObject())),
                 LockPopups(),
                 DistancedCamera(rocketHex, 8, 1),
                 NewOpenTileQueue(firstHex, 2),
                 NewOpenTileQueue(secondHex, 3),
                 NewOpenTileQueue(rocketHex, 4),
                 Queue(WaitUntilHidden(goalsWindow), NewConnectQueue(treeHex, rocketHex, 5)));
}

void RocketGuide::OnStart() {
    PayAward(TilePrices(3, 0, 3),
             PlayerPrefsService::IsGuideRocketGoldKey,
             PlayerPrefsService::SetIsGuideRocketGoldKey);
}

QueuePtr RocketGuide::DistancedCamera(Hex hex, float size, int index) const {
    return Queue(LockMapExcept(kNowhere),
                 Step<MoveCameraStep>(*dragCamera, hex),
                 LockCamera(),
                 ZoomCameraTo(size, index));
}

// CameraScaleGuide

QueuePtr CameraScaleGuide::GenerateQueue() {
    return Queue(LockUi(), LockPopups(), ScaleUpQueue(1));
}

QueuePtr CameraScaleGuide::ScaleUpQueue(int index) const {
    return Queue(NewScaleTapHandStep(), Step<WaitForCameraScale>(*dragCamera, kTargetSize, Reported(index)));
}

StepPtr CameraScaleGuide::NewScaleTapHandStep() const {
    // Half the size is the centre, for example (540, 960) on a 1080 by 1920 screen. It is read
    // when the lambda is called, not when the queue is built.
    return NewHandStep(scaleUpHandTemplate, [] { return Global<Screen>().size * 0.5f; }, {.follows = false});
}

}  // namespace tanwick::game
