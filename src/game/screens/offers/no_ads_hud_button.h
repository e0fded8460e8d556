#pragma once

#include "engine/core/injection.h"
#include "engine/scene/component.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class PopupsController;
class UIHierarchyProvider;

/// Opens the no-ads offer: by itself after the first interstitial of each run, and from then on when it is tapped.
class NoAdsHudButton final : public Component {
public:
    static NoAdsHudButton& Build(GameObject& object);

    void Initialize();
    void Dispose();

private:
    void SetActiveButton();
    void OnShowNoAds();
    void AdsManagerOnOnInterstitialClose();

    Inject<UIHierarchyProvider> uiHierarchyProvider;
    Inject<SignalBus> signalBus;
    Inject<PopupsController> popupsController;
};

}  // namespace tanwick::game
