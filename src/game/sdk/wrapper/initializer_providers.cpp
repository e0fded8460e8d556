/*
 * Builds the set of managers and starts them in a fixed order, then raises OnInitialized. The live
 * provider starts the SDK first and waits frame by frame until it is ready, while the mock
 * finishes within Initialize.
 */
#include "game/sdk/wrapper/initializer_providers.h"

#include "engine/async/waits.h"
#include "game/sdk/analytics/analytics_manager.h"
#include "game/sdk/publisher/quillon.h"
#include "game/sdk/publisher/quillon_app.h"

namespace tanwick::game {
namespace {

struct MockSettings {
    bool showAds = false;
    float delayBetweenAds = 30;
};

}  // namespace

// Has to run before any manager is used. The last three managers get no Initialize call. A second
// run would destroy the earlier managers and leave pointers to them dangling.
void IInitializerProvider::CreateManagers() {
    gdprManager = std::make_unique<GDPRManager>();
    adsManager = std::make_unique<AdsManager>();
    analyticsManager = std::make_unique<AnalyticsManager>();
    configManager = std::make_unique<ConfigManager>();
    localizationManager = std::make_unique<LocalizationManager>();
    rateUsManager = std::make_unique<RateUsManager>();
    internetReachabilityManager = std::make_unique<InternetReachabilityManager>();
    purchasingManager = std::make_unique<PurchasingManager>();
    common = std::make_unique<Common>();
}

void ProviderQuillon::Initialize() {
    QuillonApp::init();
    // The wait is a routine, so Initialize need not block until the SDK is ready.
    StartRoutine(CheckIsQuillonInit());
}

Task<> ProviderQuillon::CheckIsQuillonInit() {
    CreateManagers();
    gdprManager->Initialize();
    adsManager->Initialize();
    analyticsManager->Initialize();
    configManager->Initialize();
    localizationManager->Initialize();
    rateUsManager->Initialize();

    while (!Quillon::isInitialized()) co_await NextFrame();
    // Raised after the managers are started and the SDK reports ready, so listeners can use both.
    OnInitialized.Raise();
}

bool ProviderMock::ShowAds() {
    return Global<MockSettings>().showAds;
}

void ProviderMock::SetShowAds(bool value) {
    Global<MockSettings>().showAds = value;
}

float ProviderMock::DelayBetweenAds() {
    return Global<MockSettings>().delayBetweenAds;
}

void ProviderMock::SetDelayBetweenAds(float value) {
    Global<MockSettings>().delayBetweenAds = value;
}

void ProviderMock::Initialize() {
    CreateManagers();
    gdprManager->Initialize();
    analyticsManager->Initialize();
    adsManager->Initialize();
    configManager->Initialize();
    localizationManager->Initialize();
    rateUsManager->Initialize();
    // Raised before Initialize returns, so listeners must subscribe before calling it.
    OnInitialized.Raise();
}

}  // namespace tanwick::game
