/*
 * Reads from the running level which guide is active and what its hand asks for. Both functions
 * answer nothing when no level is running.
 */
#include "drive/guide_hint.h"

#include <array>
#include <cstddef>

#include "drive/running_level.h"
#include "engine/ui/canvas.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/guides/canvas/guide_canvas.h"
#include "game/guides/guide_manager.h"
#include "game/guides/scripts/map_guides.h"
#include "game/map/camera/drag_camera.h"

namespace tanwick::drive {

using namespace game;

std::optional<std::string_view> RunningGuide() {
    // Indexed by the guide's enum value, so the order must follow the enum. A value past the end
    // makes `at` throw.
    constexpr std::array kNames{"MainGuide",   "LockGuide",   "MapUpgradeGuide", "SoftUpgradesGuide", "WarehouseGuide",
                                "CameraScale", "RocketGuide", "X2Boost",         "InventoryGuide",    "GoalsGuide"};
    Container* level = RunningLevel();
    const auto type = level ? level->Resolve<GuideManager>().RunningGuide() : std::nullopt;
    if (!type) return std::nullopt;
    return kNames.at(static_cast<std::size_t>(*type));
}

std::optional<Hand> ShownHand() {
    Container* level = RunningLevel();
    if (!level) return std::nullopt;
    const GameObject& canvas = level->Resolve<UIHierarchyProvider>().guideCanvas->gameObject();
    const GuideHand* shown = canvas.GetComponentInChildren<GuideHand>();
    const auto* curtain = canvas.GetComponent<CanvasGroup>();
    // While the canvas is still partly transparent the hand counts as not shown.
    if (!shown || !shown->IsActiveAndEnabled() || (curtain && curtain->Alpha() < 1)) return std::nullopt;

    Hand hand{shown->ShownGesture(), Vec2(shown->transform().Position())};
    // A route overrides the hand's own position, since the hand may be anywhere along it.
    if (const auto& route = shown->ShownRoute()) {
        hand.point = route->from;
        hand.to = route->to;
    } else if (hand.gesture == Hand::Gesture::Zoom) {
        // At or above the target size the view has to come closer, hence 1; below it, -1.
        hand.steps = level->Resolve<DragCamera>().OrthographicSize() >= CameraScaleGuide::kTargetSize ? 1 : -1;
    }
    return hand;
}

}  // namespace tanwick::drive
