#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/sdk/consent/gdpr_manager.h"
#include "game/sdk/localization/localization_manager.h"
#include "game/sdk/rate_us/rate_us_manager.h"
#include "game/sdk/reachability/internet_reachability.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

/// Starts one SDK and owns the managers that talk to it.
class IInitializerProvider {
public:
    virtual ~IInitializerProvider() = default;

    virtual void Initialize() = 0;

    Event<> OnInitialized;

    std::unique_ptr<IAdsManager> adsManager;
    std::unique_ptr<IAnalyticsManager> analyticsManager;
    std::unique_ptr<IConfigManager> configManager;
    std::unique_ptr<ILocalizationManager> localizationManager;
    std::unique_ptr<IGDPRManager> gdprManager;
    std::unique_ptr<IRateUsManager> rateUsManager;
    std::unique_ptr<Common> common;
    std::unique_ptr<InternetReachabilityManager> internetReachabilityManager;
    std::unique_ptr<PurchasingManager> purchasingManager;

protected:
    void CreateManagers();
};

/// Starts the publisher's SDK and waits, without a limit, until it is ready.
class ProviderQuillon final : public Component, public IInitializerProvider {
public:
    void Initialize() override;

private:
    Task<> CheckIsQuillonInit();
};

/// Reports ready at once, without starting any SDK.
class ProviderMock final : public Component, public IInitializerProvider {
public:
    /// While false, a mock ad ends as soon as it is asked for.
    static bool ShowAds();
    static void SetShowAds(bool value);
    /// In seconds of real time.
    static float DelayBetweenAds();
    static void SetDelayBetweenAds(float value);

    void Initialize() override;
};

/// For a second SDK, which this game does not ship: it never reports ready.
class ProviderPernixSdk final : public Component, public IInitializerProvider {
public:
    void Initialize() override {}
};

}  // namespace tanwick::game
