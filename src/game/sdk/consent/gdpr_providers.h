#pragma once

#include <optional>
#include <string>

#include "game/sdk/consent/gdpr_manager.h"
#include "game/sdk/publisher/quillon.h"
#include "services/sdk/sdk_settings.h"

namespace tanwick::game {

/// The consent that the publisher's SDK keeps.
class GDPRProviderQuillon final : public IGDPRProvider {
public:
    void Initialize() override {}
    std::optional<bool> IsGdprApplicable() const override { return Quillon::isGdprApplicable(); }
    void RevokeGdprConsent() override { Quillon::revokeGdprConsent(); }
    std::string GetPrivacyPolicyLink() const override { return Quillon::GetPrivacyPolicyLink(); }
    bool GetGdprStatus() const override { return Quillon::GetGdprStatus(); }
};

/// A user to whom the rules apply, and who has consented for good.
class DGPRProviderMock final : public IGDPRProvider {
public:
    void Initialize() override {}
    std::optional<bool> IsGdprApplicable() const override { return true; }
    void RevokeGdprConsent() override {}
    std::string GetPrivacyPolicyLink() const override {
        return services::SdkSettings::Current().mockPrivacyPolicyAddress;
    }
    bool GetGdprStatus() const override { return true; }
};

}  // namespace tanwick::game
