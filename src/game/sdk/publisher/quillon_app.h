#pragma once

#include <string_view>

namespace tanwick::game {

/// Starts the publisher's SDK for this game. The application's key and secret are operator settings (`SdkSettings`).
class QuillonApp {
public:
    static constexpr std::string_view kInterstitialPlace = "ad_interstitial";
    static constexpr std::string_view kRewardedPlace = "ad_rewarded";

    static void init();
};

}  // namespace tanwick::game
