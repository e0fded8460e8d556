/*
 * Registers the controllers of the HUD, popups and windows, and the flying resources, and lets the
 * scene's list of upgrades add bindings of its own to the same container.
 */
#include "app/installers/installers.h"
#include "engine/inject/container.h"
#include "engine/scene/scene_manager.h"
#include "game/hud/bottom_bar/button_markers.h"
#include "game/hud/fly/fly_resource.h"
#include "game/hud/fly/fly_resource_controller.h"
#include "game/hud/haptics/haptic_manager.h"
#include "game/hud/layout/hud_controller.h"
#include "game/hud/popups/popups_controller.h"
#include "game/hud/windows/windows_controller.h"
#include "game/screens/level_upgrades/upgrade_item_ui.h"

namespace tanwick::game {

void UiInstaller::InstallBindings(Container& container) {
    container.BindFromHierarchy<FlyResourceBehaviour>().As<IFlyResource>();
    container.Bind<FlyResourceController>();
    container.Bind<HapticManager>();
    container.BindFromHierarchy<InventoryButtonMarker>();
    // The search includes inactive objects, so a list that is switched off is still found. The
    // call runs during installation, and the scene must contain an UpgradesList.
    Scenes().FindComponent<UpgradesList>(Search::IncludeInactive)->InstallBindings(container);
    container.Bind<PopupsController>();
    container.Bind<WindowsController>().WithHooks();
    // Made with the container, since a HUD that waited to be asked for might not appear.
    container.Bind<HudController>().Eager();
}

}  // namespace tanwick::game
