#include "app/installers/installers.h"
#include "engine/inject/container.h"
#include "game/hud/bottom_bar/button_markers.h"
#include "game/hud/fly/fly_resource.h"
#include "game/hud/fly/fly_resource_controller.h"
#include "game/hud/haptics/haptic_manager.h"
#include "game/hud/layout/hud_controller.h"
#include "game/hud/popups/popups_controller.h"
#include "game/hud/windows/windows_controller.h"

namespace tanwick::game {

void UiInstaller::InstallBindings(Container& container) {
    container.BindFromHierarchy<FlyResourceBehaviour>().As<IFlyResource>();
    container.Bind<FlyResourceController>();
    container.Bind<HapticManager>();
    container.BindFromHierarchy<InventoryButtonMarker>();
    container.Bind<PopupsController>();
    container.Bind<WindowsController>().WithHooks();
    container.Bind<HudController>().Eager();
}

}  // namespace tanwick::game
