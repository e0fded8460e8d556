#pragma once

#include <string>

#include "engine/async/task.h"

namespace tanwick::game {

class IAdsManager;

/// The game's front to the ads: it makes them awaitable and counts them for the level. A request belongs to the
/// application, so it runs to its end and is counted even if whoever awaits it is destroyed or cancelled.
class ZandorWrapperApp {
public:
    /// Starts the SDK. Called once, before the first scene is loaded.
    static void Init();
    static IAdsManager& AdsManager();

    /// The remote value `isBannerEnabled` can forbid the banner.
    static void SetBannerEnable(bool isEnabled);
    /// True when an interstitial was shown and has closed.
    static Task<bool> ShowInterstitial(std::string place);
    /// True when the reward is due. A request made while another is showing answers false.
    static Task<bool> ShowRewarded(std::string placement);
};

}  // namespace tanwick::game
