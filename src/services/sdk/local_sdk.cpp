/*
 * Answers SDK queries from local sources: delivered settings from a file, premium mode and consent
 * from the preferences, and addresses from `SdkSettings`. `Start` comes first, as it loads the
 * file and passes the stored premium state on.
 */
#include "services/sdk/local_sdk.h"

#include "engine/host/device.h"
#include "engine/host/preferences.h"
#include "services/operator_settings.h"
#include "services/sdk/ad_service.h"
#include "services/sdk/sdk_settings.h"

namespace tanwick::services {
namespace {

constexpr std::string_view kPremiumKey = "QuillonPremium";
constexpr std::string_view kConsentRevokedKey = "QuillonConsentRevoked";

}  // namespace

void LocalSdk::Start(const std::vector<std::string>& keys) {
    delivered = ReadOperatorFile(kFileName);
    std::vector<KnownKey> known;
    known.reserve(keys.size());
    // No member list is given, so only top-level names are checked.
    for (const std::string& key : keys) known.push_back({key});
    ReportUnknownKeys(kFileName, delivered, known);
    // `AdService` begins as not premium, so without this a premium player would get ads again
    // after a restart.
    Global<AdService>().SetPremium(IsPremium());
    ready = true;
}

bool LocalSdk::IsPremium() const {
    return Prefs().GetInt(kPremiumKey) != 0;
}

void LocalSdk::SetPremium(bool premium) {
    Prefs().SetInt(kPremiumKey, premium ? 1 : 0);
    // The preference lasts across runs; this call makes the change take effect at once.
    Global<AdService>().SetPremium(premium);
}

std::optional<bool> LocalSdk::IsConsentApplicable() const {
    return SdkSettings::Current().gdprApplicable;
}

bool LocalSdk::HasConsent() const {
    // The stored flag is the inverse: 0 means consent, and `RevokeConsent` writes 1.
    return Prefs().GetInt(kConsentRevokedKey) == 0;
}

void LocalSdk::RevokeConsent() {
    Prefs().SetInt(kConsentRevokedKey, 1);
}

std::string LocalSdk::PrivacyPolicyAddress() const {
    return SdkSettings::Current().privacyPolicyAddress;
}

std::string LocalSdk::OpenSupportPage() {
    const std::string& address = SdkSettings::Current().supportAddress;
    OpenAddress(address);
    return address;
}

}  // namespace tanwick::services
