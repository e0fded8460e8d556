#pragma once

#include "game/sdk/ads/ads_manager.h"
#include "game/sdk/analytics/analytics.h"
#include "game/sdk/config/config_manager.h"
#include "game/sdk/wrapper/common.h"

namespace tanwick::game {

class IGDPRManager;
class ILocalizationManager;
class InternetReachabilityManager;
class IRateUsManager;

/// The game's way to every outside service. The managers work as soon as `Initialize` has run, also before the
/// SDK is ready; asking for one earlier throws.
class ZandorWrapper {
public:
    static constexpr int Version = 2023072001;

    static IAdsManager& AdsManager();
    static IAnalyticsManager& AnalyticsManager();
    static ILocalizationManager& LocalizationManager();
    static IConfigManager& ConfigManager();
    static IGDPRManager& GdprManager();
    static IRateUsManager& RateUsManager();
    static game::PurchasingManager& PurchasingManager();
    static game::InternetReachabilityManager& InternetReachabilityManager();
    static game::Common& Common();

    /// True once the SDK has reported ready.
    static bool IsInitialized();
    static void SetIsInitialized(bool value);

    static void Initialize();
    /// `object` carries the provider and must be kept across scenes.
    static void Initialize(GameObject& object);
};

}  // namespace tanwick::game
