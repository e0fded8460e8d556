#pragma once

#include <functional>
#include <string>

#include "engine/core/injection.h"
#include "engine/scene/component.h"

namespace tanwick::game {

class FlyResourceController;
class OfferController;
class UIHierarchyProvider;

/// Where the shop's list stands when it opens.
enum class ShopPosition { Top, Chest, Coin, Crystal };

struct ShopOnClickInfo {
    std::string offerId;
    /// Runs when the offer was not bought.
    std::function<void()> noRewardAction;
    /// Where the bought currency flies from; nothing flies without it.
    Ref<GameObject> flyResourcesOrigin;
};

/// Opens the shop for the rest of the game, and runs the purchases of its buttons.
class ShopController final : public Owner {
public:
    void Show(ShopPosition shopPosition) const;
    /// Unlike the shop's own button, this fires no signal.
    void Hide() const;
    Task<> ProcessOfferPurchase(ShopOnClickInfo shopOnClickInfo);

private:
    Inject<OfferController> offerController;
    Inject<FlyResourceController> flyResourceController;
    Inject<UIHierarchyProvider> uiHierarchyProvider;
};

}  // namespace tanwick::game
