#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tanwick::game {

/// The user's consent under the data-protection rules.
class IGDPRProvider {
public:
    virtual ~IGDPRProvider() = default;

    virtual void Initialize() = 0;
    /// Empty when it is not known whether the rules apply.
    virtual std::optional<bool> IsGdprApplicable() const = 0;
    virtual void RevokeGdprConsent() = 0;
    virtual std::string GetPrivacyPolicyLink() const = 0;
    virtual bool GetGdprStatus() const = 0;
};

/// The manager has the very operations of its provider.
class IGDPRManager : public IGDPRProvider {};

class GDPRManager final : public IGDPRManager {
public:
    void Initialize() override;
    std::optional<bool> IsGdprApplicable() const override { return provider->IsGdprApplicable(); }
    void RevokeGdprConsent() override { provider->RevokeGdprConsent(); }
    std::string GetPrivacyPolicyLink() const override { return provider->GetPrivacyPolicyLink(); }
    bool GetGdprStatus() const override { return provider->GetGdprStatus(); }

private:
    std::unique_ptr<IGDPRProvider> provider;
};

}  // namespace tanwick::game
