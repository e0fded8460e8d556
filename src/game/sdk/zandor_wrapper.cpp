/*
 * Gives static access to the managers of one provider, which lives as a component on a scene
 * object. A global state keeps a reference to that provider and, separately, a ready flag.
 * `Initialize` adds the provider, listens for its ready event and then starts it, so the managers
 * can be reached before the flag turns true.
 */
#include "game/sdk/zandor_wrapper.h"

#include "engine/scene/scene_manager.h"
#include "game/sdk/wrapper/initializer_providers.h"

namespace tanwick::game {
namespace {

struct WrapperState : Owner {
    Ref<IInitializerProvider> providers;
    bool isInitialized = false;
};

IInitializerProvider& Providers() {
    return *Global<WrapperState>().providers;
}

}  // namespace

IAdsManager& ZandorWrapper::AdsManager() {
    return *Providers().adsManager;
}

IAnalyticsManager& ZandorWrapper::AnalyticsManager() {
    return *Providers().analyticsManager;
}

ILocalizationManager& ZandorWrapper::LocalizationManager() {
    return *Providers().localizationManager;
}

IConfigManager& ZandorWrapper::ConfigManager() {
    return *Providers().configManager;
}

IGDPRManager& ZandorWrapper::GdprManager() {
    return *Providers().gdprManager;
}

IRateUsManager& ZandorWrapper::RateUsManager() {
    return *Providers().rateUsManager;
}

PurchasingManager& ZandorWrapper::PurchasingManager() {
    return *Providers().purchasingManager;
}

InternetReachabilityManager& ZandorWrapper::InternetReachabilityManager() {
    return *Providers().internetReachabilityManager;
}

Common& ZandorWrapper::Common() {
    return *Providers().common;
}

bool ZandorWrapper::IsInitialized() {
    return Global<WrapperState>().isInitialized;
}

void ZandorWrapper::SetIsInitialized(bool value) {
    Global<WrapperState>().isInitialized = value;
}

void ZandorWrapper::Initialize() {
    if (!IsInitialized()) Initialize(Scenes().Persistent().AddChild("ZandorWrapper"));
}

void ZandorWrapper::Initialize(GameObject& object) {
    auto& state = Global<WrapperState>();
    // Tests the reference and not the ready flag: while the SDK is still starting the flag is
    // false, and a second provider would be added.
    if (state.providers) return;
    state.providers = object.AddComponent<ProviderQuillon>();
    // Listening comes before the start, because a provider may report ready from within its own
    // `Initialize`.
    state.providers->OnInitialized.Subscribe(&state, [] { SetIsInitialized(true); });
    state.providers->Initialize();
}

}  // namespace tanwick::game
