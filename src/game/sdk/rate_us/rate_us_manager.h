#pragma once

#include <memory>

#include "game/sdk/rate_us/rate_us_providers.h"

namespace tanwick::game {

class IRateUsManager {
public:
    virtual ~IRateUsManager() = default;

    virtual void Initialize() = 0;
    virtual bool ShowRateUs() = 0;
    virtual bool ShowCustomRateUs(int rate) = 0;
    virtual void ShowRateUsAgain() = 0;
    /// Opens the game's page in the store application, or on the web where there is none.
    virtual void OpenAndroidMarket() = 0;
};

/// The game has a rate-us popup of its own, so the provider's is never asked for.
class RateUsManager final : public IRateUsManager {
public:
    void Initialize() override;
    bool ShowRateUs() override { return false; }
    bool ShowCustomRateUs(int /*rate*/) override { return false; }
    void ShowRateUsAgain() override {}
    void OpenAndroidMarket() override;

private:
    std::unique_ptr<IRateUsProvider> provider;
};

}  // namespace tanwick::game
