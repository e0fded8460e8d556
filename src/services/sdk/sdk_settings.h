#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tanwick {
class JsonFields;
}

namespace tanwick::services {

/// The "sdk" section of the operator's settings. The key and the secret are never logged.
struct SdkSettings {
    static constexpr std::string_view kSection = "sdk";

    static const SdkSettings& Current();
    void Fields(JsonFields& f);

    std::string appKey = "tanwick";
    std::string appSecret;
    std::string privacyPolicyAddress = "https://tanwick.example/privacy";
    std::string supportAddress = "https://tanwick.example/support";
    /// The store's web site, without a path.
    std::string storeAddress = "https://store.example";
    /// Answers every request with an empty 204.
    std::string connectivityAddress = "https://tanwick.example/ping";
    std::string mockPrivacyPolicyAddress = "https://ads.example/privacy";
    /// Empty while it is not known whether consent rules apply.
    std::optional<bool> gdprApplicable;
};

/// The "ads" section of the operator's settings.
struct AdSettings {
    static constexpr std::string_view kSection = "ads";

    static const AdSettings& Current();
    void Fields(JsonFields& f);

    bool available = true;
    float interstitialGapSeconds = 120;
};

}  // namespace tanwick::services
