#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_value.h"

namespace tanwick::services {

/// Stands in for the publisher's SDK, without a network: it is ready as soon as it is started, and delivers the
/// remote-config.json of the data folder. `AdService` and `AnalyticsLog` are the rest of it. Reached with `Global`.
class LocalSdk {
public:
    static constexpr std::string_view kFileName = "remote-config.json";
    static constexpr std::string_view kVersion = "1.0.0";
    /// Every player is in the same test segment.
    static constexpr int kSegment = 0;

    /// Logs each key of remote-config.json that is not one of `keys`.
    void Start(const std::vector<std::string>& keys);
    bool IsReady() const { return ready; }
    /// One flat object by key; empty when there is nothing to deliver.
    const JsonValue& DeliveredSettings() const { return delivered; }

    bool IsPremium() const;
    void SetPremium(bool premium);

    std::optional<bool> IsConsentApplicable() const;
    bool HasConsent() const;
    void RevokeConsent();
    std::string PrivacyPolicyAddress() const;
    /// Answers the address that it opened.
    std::string OpenSupportPage();

private:
    JsonValue delivered = JsonValue::Object{};
    bool ready = false;
};

}  // namespace tanwick::services
