/*
 * Counts five-second cycles without a touch and asks for an interstitial when enough have passed.
 * Any finger down sets the count back to zero.
 */
#include "game/monetisation/ads/inter_inactive.h"

#include "engine/async/waits.h"
#include "engine/input/input.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/constants.h"
#include "game/hud/windows/windows_provider.h"
#include "game/monetisation/ads/zandor_wrapper_app.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

constexpr int kCycleSeconds = 5;

}  // namespace

void InterInactive::Start() {
    // Rounded down to whole cycles: 64 seconds give 12, which is 60 seconds.
    countCycle = ZandorWrapper::ConfigManager().GetConfig().timeToStartInactiveInter / kCycleSeconds;
    Global<Input>().FingerDown.Subscribe(this, [this] { currentCycle = 0; });
    CountCycles();
}

Task<> InterInactive::CountCycles() {
    while (true) {
        co_await Delay(Seconds(kCycleSeconds));
        // The count goes on under an open window, so the request may follow on the first cycle
        // after it closes.
        if (++currentCycle < countCycle || uiHierarchyProvider->windowsProvider->IsAnyWindowOpened()) continue;

        ZandorWrapperApp::ShowInterstitial(Constants::AdsPlacement::INACTIVE_INTERSTITIAL);
        currentCycle = 0;
    }
}

}  // namespace tanwick::game
