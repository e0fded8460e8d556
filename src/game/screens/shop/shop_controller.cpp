/*
 * Forwards opening and closing to the shop window, and carries a tapped offer through its purchase
 * to the flying resources. ProcessOfferPurchase waits for OfferController, then runs the refusal
 * action or starts the animation.
 */
#include "game/screens/shop/shop_controller.h"

#include "engine/scene/game_object.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/hud/fly/fly_resource_controller.h"
#include "game/hud/windows/windows_provider.h"
#include "game/monetisation/catalogue/offer.h"
#include "game/monetisation/offers/offer_controller.h"
#include "game/screens/shop/shop_popup.h"

namespace tanwick::game {

void ShopController::Show(ShopPosition shopPosition) const {
    uiHierarchyProvider->windowsProvider->shopPopup->OpenShop(shopPosition);
}

void ShopController::Hide() const {
    uiHierarchyProvider->windowsProvider->shopPopup->gameObject().SetActive(false);
}

// The click is taken by value, so its id, action and origin outlive the wait. An empty id ends at
// once, without the refusal action.
Task<> ShopController::ProcessOfferPurchase(ShopOnClickInfo shopOnClickInfo) {
    if (shopOnClickInfo.offerId.empty()) co_return;
    const auto [offer, isBought] = co_await offerController->TryBuyOffer(shopOnClickInfo.offerId);
    if (!isBought) {
        if (shopOnClickInfo.noRewardAction) shopOnClickInfo.noRewardAction();
        co_return;
    }
    // Other offer types are bought without the animation, as are clicks that give no origin.
    if (offer->offerType != OfferType::SingleResource || !shopOnClickInfo.flyResourcesOrigin) co_return;

    const Vec3 origin = shopOnClickInfo.flyResourcesOrigin->transform().Position();
    // Fixed and dynamic resources are held in separate lists, and both fly from the same point.
    for (const auto& entry : offer->resources) flyResourceController->FlyFrom(origin, entry.resourcesId);
    for (const auto& entry : offer->dynamicResourceOffers) flyResourceController->FlyFrom(origin, entry.resourcesId);
}

}  // namespace tanwick::game
