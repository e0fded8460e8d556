/*
 * Creates the rate-us provider once and builds the address of the game's store page from the
 * application identifier.
 */
#include "game/sdk/rate_us/rate_us_manager.h"

#include <string>

#include "engine/host/device.h"
#include "services/sdk/sdk_settings.h"

namespace tanwick::game {

void RateUsManager::Initialize() {
    if (!provider) provider = std::make_unique<RateUsProviderQuillon>();
}

void RateUsManager::OpenAndroidMarket() {
    const std::string query = "?id=" + ApplicationIdentifier();
    const std::string inStore = "market://details" + query;
    const std::string onWeb = services::SdkSettings::Current().storeAddress + "/store/apps/details" + query;
    // The market scheme needs an application that handles it; otherwise the web page gets the same
    // query.
    OpenAddress(CanOpenAddress(inStore) ? inStore : onWeb);
}

}  // namespace tanwick::game
