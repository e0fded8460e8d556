#pragma once

#include "engine/core/owner.h"
#include "engine/inject/hooks.h"
#include "game/monetisation/purchases/in_app_service.h"

namespace tanwick::game {

/// Tells the purchase service that a level is ready for goods, first of all for those that were paid for without one.
class RestoredPurchaseManager final : public Owner, public IInitializable {
public:
    explicit RestoredPurchaseManager(IInAppService& inAppService) : inAppService(inAppService) {}

    void Initialize() override { inAppService.StartGranting(Life()); }

private:
    IInAppService& inAppService;
};

}  // namespace tanwick::game
