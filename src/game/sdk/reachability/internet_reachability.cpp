/*
 * Makes one web request and keeps its outcome for later queries.
 */
#include "game/sdk/reachability/internet_reachability.h"

#include "engine/host/device.h"
#include "services/sdk/sdk_settings.h"

namespace tanwick::game {

Task<> HttpReachabilityProvider::CheckInternetConnection() {
    const HttpResponse response = co_await HttpGet(services::SdkSettings::Current().connectivityAddress, 3s);
    internetReachability =
        response.connectionError ? Reachability::NotReachable : Reachability::ReachableViaLocalNetwork;
    // Set after the wait, so it stays false during the first check; a repeated check leaves the
    // old answer readable meanwhile.
    isInternetStatusChecked = true;
}

}  // namespace tanwick::game
