/*
 * Offers earnings for the time away, at the start and on each later return of focus. Both paths
 * lead to TryShowPopup, which asks a fresh clock for the seconds, has CalculateEarnings price them
 * and passes the amounts to the popup; nothing is credited here.
 */
#include "game/economy/income/offline_earning_service.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "game/economy/income/gpm_service.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/settings/income_settings.h"
#include "game/guides/guide_manager.h"
#include "game/hud/popups/popups_controller.h"
#include "game/hud/windows/windows_provider.h"
#include "game/screens/offline/offline_popup.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

OfflineEarningService::Earnings OfflineEarningService::CalculateEarnings(int secondsAway) const {
    if (secondsAway <= settings->minOfflineTimeSecond) return {};
    const auto& config = ZandorWrapper::ConfigManager().GetConfig();
    const auto seconds = static_cast<float>(std::min(secondsAway, settings->maxOfflineTimeSeconds));
    const auto gpm = static_cast<float>(gpmService->GPM());
    const auto percent = static_cast<float>(config.offlineEarningPercentFromGpm);
    // At 120 a minute, 50 percent and 600 seconds, this is 2 * 0.5 * 600 = 600 coins. Stars depend
    // on the time but not on the income.
    return {.coins = RoundToInt(gpm / 60 * percent / 100 * seconds),
            .stars = ToInt(settings->offlineStarsMultiplier * seconds * config.starsFromOfflineEarningsCoef)};
}

void OfflineEarningService::Start() {
    started = true;
    TryShowPopup();
}

void OfflineEarningService::OnApplicationFocus(bool hasFocus) {
    // Focus may arrive before Start, and is then ignored.
    if (hasFocus && started) TryShowPopup();
}

void OfflineEarningService::TryShowPopup() {
    // Checked before the clock is replaced, so a running guide leaves the clock as it was.
    if (guideManager->IsAnyGuideStarted()) return;
    // The new clock reads the stamp and then takes over the stamping from the old one.
    const int secondsAway = offlineClock.emplace(ALARM_CLOCK_KEY, *this, true).OfflineSecondsPassed();
    const Earnings earnings = CalculateEarnings(secondsAway);
    if (earnings == Earnings{}) return;
    popupsController->CloseAll();
    // The popup gets the uncapped time along with the maximum, whereas the amounts are already
    // capped.
    uiHierarchyProvider->windowsProvider->offlinePopup->Show(earnings.coins, earnings.stars, secondsAway,
                                                             settings->maxOfflineTimeSeconds);
}

}  // namespace tanwick::game
