/*
 * Passes the inverted flag to the two ad switches and then stores the flag itself under its key.
 */
#include "game/foundation/prefs/player_prefs_service.h"

#include "game/monetisation/ads/zandor_wrapper_app.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

void PlayerPrefsService::SetIsNoAds(bool value) {
    ZandorWrapperApp::SetBannerEnable(!value);
    ZandorWrapper::AdsManager().SetIsInterstitialEnable(!value);
    BoolPref(PrefsKeys::IS_NO_ADS_KEY).SetValue(value);
}

}  // namespace tanwick::game
