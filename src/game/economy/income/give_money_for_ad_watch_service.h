#pragma once

#include <string_view>

#include "engine/core/owner.h"
#include "engine/inject/hooks.h"

namespace tanwick::game {

class GlobalResourceStorage;
class GPMService;

/// Pays some seconds of income for every ad that is watched, on top of what its placement grants.
class GiveMoneyForAdWatchService final : public Owner, public IInitializable, public IDisposable {
public:
    static constexpr float INTERSTITIAL_COEFFICIENT = 10;
    static constexpr float REWARDED_COEFFICIENT = 35;

    GiveMoneyForAdWatchService(const GPMService& gpmService, GlobalResourceStorage& wallet)
        : gpmService(gpmService), wallet(wallet) {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnInterstitialClose();
    void OnRewardedClose(bool watched);
    void Pay(float seconds, std::string_view reason);

    const GPMService& gpmService;
    GlobalResourceStorage& wallet;
};

}  // namespace tanwick::game
