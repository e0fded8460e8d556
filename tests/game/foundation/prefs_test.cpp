/*
 * Checks that player flags reach the preferences as numbers and that the no-ads flag also switches
 * the ad manager.
 */
#include "engine/host/preferences.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/monetisation/ads/zandor_wrapper_app.h"
#include "game/sdk/zandor_wrapper.h"
#include "support/engine_test.h"

namespace tanwick::game {
namespace {

class PrefsTest : public EngineTest {};

TEST_F(PrefsTest, AFlagThatIsTrueByDefaultCanBeSavedAsFalse) {
    EXPECT_TRUE(PlayerPrefsService::IsHaptic());
    PlayerPrefsService::SetIsHaptic(false);
    EXPECT_FALSE(PlayerPrefsService::IsHaptic());
    // The fallback of -1 tells a stored 0 from a missing key, which would read as the default,
    // true.
    EXPECT_EQ(Prefs().GetInt("HapticKey", -1), 0);
}

TEST_F(PrefsTest, NoAdsSwitchesTheBannerAndInterstitials) {
    ZandorWrapperApp::Init();
    // Setting the flag and then clearing it shows that the ads come back as well.
    for (const bool noAds : {true, false}) {
        PlayerPrefsService::SetIsNoAds(noAds);
        EXPECT_EQ(ZandorWrapper::AdsManager().IsBannerEnable(), !noAds);
        EXPECT_EQ(ZandorWrapper::AdsManager().IsInterstitialEnable(), !noAds);
        EXPECT_EQ(Prefs().GetInt("IsNoADS", -1), noAds ? 1 : 0);
    }
}

}  // namespace
}  // namespace tanwick::game
