/*
 * Gates a rewarded ad on availability and reports a missing one through the hint.
 */
#include "game/hud/hint/rewarded_ad.h"

#include "game/foundation/identity/constants.h"
#include "game/hud/hint/hint_popup.h"
#include "game/monetisation/ads/zandor_wrapper_app.h"
#include "game/sdk/ads/ads_manager.h"

namespace tanwick::game {

// The placement is taken by value, so the coroutine owns the string while it is suspended on the
// ad.
Task<bool> WatchRewardedAd(HintPopup& hint, std::string placement) {
    if (!ZandorWrapperApp::AdsManager().IsRewardedAvailable(placement)) {
        hint.Show(Constants::HintConstant::Hint::ADS_NOT_AVAILABLE);
        co_return false;
    }
    co_return co_await ZandorWrapperApp::ShowRewarded(placement);
}

}  // namespace tanwick::game
