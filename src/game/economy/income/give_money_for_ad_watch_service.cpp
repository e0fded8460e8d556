/*
 * Turns closed ads into money at the current income rate. Between Initialize and Dispose it
 * listens to the ads manager: each interstitial that closes pays, a rewarded ad only if it was
 * watched, and both go through Pay.
 */
#include "game/economy/income/give_money_for_ad_watch_service.h"

#include "engine/core/numbers.h"
#include "game/economy/income/gpm_service.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/identity/constants.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

void GiveMoneyForAdWatchService::Initialize() {
    IAdsManager& ads = ZandorWrapper::AdsManager();
    ads.OnInterstitialClose.Subscribe(this, &GiveMoneyForAdWatchService::OnInterstitialClose);
    ads.OnRewardedStateClose.Subscribe(this, &GiveMoneyForAdWatchService::OnRewardedClose);
}

void GiveMoneyForAdWatchService::Dispose() {
    IAdsManager& ads = ZandorWrapper::AdsManager();
    ads.OnInterstitialClose.Unsubscribe(this);
    ads.OnRewardedStateClose.Unsubscribe(this);
}

void GiveMoneyForAdWatchService::OnInterstitialClose() {
    Pay(INTERSTITIAL_COEFFICIENT, Constants::AnalyticConstant::Income::INTERSTITIAL_AD);
}

void GiveMoneyForAdWatchService::OnRewardedClose(bool watched) {
    if (watched) Pay(REWARDED_COEFFICIENT, Constants::AnalyticConstant::Income::REWARDED_AD);
}

// The rate becomes a float before the division, so that low incomes are not lost: 30 a minute is
// 0.5 a second and pays 5 for 10 seconds, where whole numbers would pay nothing.
void GiveMoneyForAdWatchService::Pay(float seconds, std::string_view reason) {
    wallet.AccrueMoney(ToInt(static_cast<float>(gpmService.GPM()) / 60 * seconds), reason);
}

}  // namespace tanwick::game
