/*
 * Passes rating requests to Quillon, or in the mock only records them in the preferences.
 */
#include "game/sdk/rate_us/rate_us_providers.h"

#include "engine/host/preferences.h"
#include "game/sdk/publisher/quillon.h"

namespace tanwick::game {

bool RateUsProviderQuillon::ShowRateUs() {
    return Quillon::showRateAppPopup();
}

bool RateUsProviderQuillon::ShowCustomRateUs(int rate) {
    return Quillon::showCustomRateAppPopup(rate);
}

void RateUsProviderQuillon::ShowRateUsAgain() {
    // Logged before the popup is requested, so the entry does not depend on its outcome.
    Quillon::trackEvent("rate_app_again");
    Quillon::showRateAppPopup();
}

bool RateUsProviderMock::ShowRateUs() {
    Prefs().SetInt(kAskedKey, 1);
    return false;
}

}  // namespace tanwick::game
