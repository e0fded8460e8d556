/*
 * Turns a resource GUID into an icon and a flight path, then starts the shared fly effect. FlyFrom
 * looks up the destination on the HUD and passes it to Fly, which accepts both ends from the
 * caller.
 */
#include "game/hud/fly/fly_resource_controller.h"

#include "engine/scene/transform.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/hud/fly/fly_resource.h"
#include "game/hud/layout/hud_provider.h"

namespace tanwick::game {

void FlyResourceController::FlyFrom(Vec3 fromPos, std::string_view resource) const {
    Fly(fromPos, GetDefaultResourceDestination(resource), resource);
}

void FlyResourceController::Fly(Vec3 from, Vec3 to, std::string_view resource) const {
    // The effect keeps its icon and points between flights, so all three are set again each time.
    // Empty options mean the default icon count and no completion callback.
    flyResource.SetIcon(resourcesSettings.GetByGuid(resource).icon).SetFromPosition(from).SetToPosition(to).Fly({});
}

Vec3 FlyResourceController::GetDefaultResourceDestination(std::string_view resource) const {
    using namespace Constants::ResourceConstant;
    const HudProvider& hud = *uiHierarchyProvider.hudProvider;
    if (resource == CoinGuid) return hud.CoinCurrencyBar().transform().Position();
    if (resource == CrystalGuid) return hud.CrystalCurrencyBar().transform().Position();
    if (resource == StarGuid) return hud.BottomHud().InventoryButton().transform().Position();
    return Vec3(0);
}

}  // namespace tanwick::game
