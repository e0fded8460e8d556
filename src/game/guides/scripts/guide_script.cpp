/*
 * Turns the guides' vocabulary into steps: locks, hands, waits, whole tile tasks and start awards.
 * Most methods only build a step from the injected services and hand it back; nothing happens
 * until the guide's queue runs it. Targets are therefore passed as functions, which look up an
 * element or compute a screen position when the step asks. PayAward is the exception and acts at
 * the moment it is called.
 */
#include "game/guides/scripts/guide_script.h"

#include <utility>

#include "engine/core/numbers.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/constants.h"
#include "game/guides/canvas/guide_canvas.h"
#include "game/guides/steps/condition_waits.h"
#include "game/guides/steps/lock_steps.h"
#include "game/guides/steps/pointer_steps.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/map.h"
#include "game/map/sectors/level_sector_info_provider.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {

// Keeps a reference, not a copy, so the element must outlive the step. For an element that does
// not exist yet when the queue is built, pass a lookup instead.
GuideScript::Element GuideScript::Fixed(GameObject& element) {
    return [&element]() -> GameObject& { return element; };
}

HudProvider& GuideScript::Hud() const {
    return *uiHierarchyProvider->hudProvider;
}

WindowsProvider& GuideScript::Windows() const {
    return *uiHierarchyProvider->windowsProvider;
}

StepPtr GuideScript::LockUi() const {
    return Step<LockUiStep>();
}

StepPtr GuideScript::LockUiExcept(Element allowed) const {
    // The lookup moves into the step and runs when the step calls it, so the allowed element may
    // be created after the queue.
    return Step<LockUiStep>([allowed = std::move(allowed)] { return &allowed(); }, *uiHierarchyProvider->guideCanvas);
}

StepPtr GuideScript::LockMapExcept(Hex allowed) const {
    return Step<LockMapInput>(*mapOpenInput, allowed);
}

StepPtr GuideScript::LockCamera() const {
    return Step<LockCameraMove>(*dragCamera);
}

StepPtr GuideScript::LockPopups() const {
    return Step<LockPopupsStep>(*popupsController);
}

// The hand is parented to the guide canvas, while its position comes from the anchor. With
// pose.follows the anchor is evaluated every frame, which keeps the hand on a target that moves.
StepPtr GuideScript::NewHandStep(Template<GuideHand> handTemplate, ScreenAnchor anchor, Pose pose) const {
    return Step<InstantiateObject>(std::move(handTemplate),
                                   InstantiateObject::Options{.zRotation = pose.zRotation,
                                                              .isFlipped = pose.isFlipped,
                                                              .xy = std::move(anchor),
                                                              .parent = uiHierarchyProvider->guideCanvas->gameObject(),
                                                              .updatePositionEveryFrame = pose.follows});
}

StepPtr GuideScript::NewTapHandStep(Hex hex) const {
    return NewHandStep(tapHandTemplate, TileAnchor(hex), {});
}

StepPtr GuideScript::NewTapHandStep(Element element, Pose pose) const {
    // Looks the element up on each call, so the hand follows it even if the lookup starts to
    // return another object.
    const auto centre = [element = std::move(element)] { return RectOf(element()).WorldRect().Center(); };
    return NewHandStep(tapHandTemplate, centre, pose);
}

StepPtr GuideScript::NewTapHandStep(Element element) const {
    return NewTapHandStep(std::move(element), {});
}

// For a button that may not exist while the queue is being built; the overload below wraps one
// that already does, and which must outlive the step.
StepPtr GuideScript::WaitForClick(std::function<Button&()> button, int index) const {
    return Step<WaitForButtonClick>(std::move(button), Reported(index));
}

StepPtr GuideScript::WaitForClick(Button& button, int index) const {
    return WaitForClick([&button]() -> Button& { return button; }, index);
}

StepPtr GuideScript::WaitUntilShown(const Component& window) {
    return Step<WaitUntilStep>([&window] { return window.gameObject().ActiveInHierarchy(); });
}

StepPtr GuideScript::WaitUntilHidden(const Component& window) {
    return Step<WaitUntilStep>([&window] { return !window.gameObject().ActiveInHierarchy(); });
}

StepPtr GuideScript::ZoomCameraTo(float size, int index) const {
    return Step<WaitForCameraScale>(*dragCamera, size, true, Reported(index));
}

// The wait stands last, so the hand and both locks are in place before the guide holds for the
// player. Only the given hex stays open to input, as opening another tile would not satisfy the
// wait.
QueuePtr GuideScript::NewOpenTileQueue(Hex hex, int index) const {
    return Queue(NewTapHandStep(hex),
                 LockCamera(),
                 LockMapExcept(hex),
                 Step<WaitForHexOpened>(*map, hex, Reported(index)));
}

// Shows a hand dragged from one tile to the other. The map lock leaves just the starting tile
// free, and the step ends on the connection itself, not on a tap.
QueuePtr GuideScript::NewConnectQueue(Hex from, Hex to, int index) const {
    GameObject& canvas = uiHierarchyProvider->guideCanvas->gameObject();
    return Queue(Step<ConnectHand>(connectHandTemplate,
                                   canvas,
                                   TileAnchor(from),
                                   TileAnchor(to),
                                   connectStepDuration,
                                   connectStepEase),
                 LockMapExcept(from),
                 LockCamera(),
                 Step<WaitForConnectionCreated>(*connectionsService, from, to, Reported(index)));
}

PriceAward GuideScript::Coins(int amount) {
    return {Constants::ResourceConstant::CoinGuid, amount};
}

// Sums the prices of steps firstStep to firstStep + count - 1: with firstStep 2 and count 3, those
// of steps 2, 3 and 4. A count of zero gives an empty award.
PriceAward GuideScript::TilePrices(int sector, int firstStep, int count) const {
    PriceAward sum;
    for (int step = firstStep; step < firstStep + count; ++step) {
        const PriceAward price = levelSectorInfoProvider->CalculateTilePrice(sector, step);
        // The sum takes the currency of the latest step and adds amounts without comparing
        // currencies, so all the steps must share one. A sum too large for the type stops at its
        // limit instead of wrapping round.
        sum = {price.currency, SaturatingAdd(sum.amount, price.amount)};
    }
    return sum;
}

void GuideScript::PayAward(const PriceAward& award, bool (*isPaid)(), void (*setPaid)(bool)) const {
    if (isPaid()) return;
    // Marked as paid before the payment, so anything that Accrue sets off and that leads back here
    // cannot pay twice.
    setPaid(true);
    globalResourceStorage->Accrue(award, Constants::AnalyticConstant::Income::TUTORIAL);
}

ScreenAnchor GuideScript::TileAnchor(Hex hex) const {
    // The tile and the camera are read on each call, so the result stays right after the camera
    // has moved. The anchor captures this, so it must not outlive the guide.
    return [this, hex] { return CalculatePosition(map->GetHexTile(hex).transform().Position()); };
}

Vec2 GuideScript::CalculatePosition(Vec3 worldPosition) const {
    return Vec2(dragCamera->MainCamera().WorldToScreenPoint(worldPosition));
}

}  // namespace tanwick::game
