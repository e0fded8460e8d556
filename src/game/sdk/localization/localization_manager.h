/*
 * Separates what a source of texts has to offer from the manager that callers hold, which has the
 * same interface and hands each lookup to one provider. An Initialize overload has to run before
 * the first lookup or language override, because both go straight to the provider.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/owner.h"
#include "services/sdk/localized_values.h"

namespace tanwick {
class GameObject;
}

namespace tanwick::game {

class IFontsController;

class ILocalizationProvider {
public:
    virtual ~ILocalizationProvider() = default;

    virtual void Initialize() = 0;
    virtual std::string GetLocalizedString(std::string_view key, const services::LocalizedValues& values) const = 0;
    /// `language` is a number of the system's list of languages.
    virtual void OverrideSystemLanguage(int language) = 0;
};

/// Texts in the player's language.
class ILocalizationManager : public ILocalizationProvider {
public:
    // Starts the controller at once; null is ignored.
    virtual void AddFallbackController(IFontsController* fontsController) = 0;
};

class LocalizationManager final : public ILocalizationManager {
public:
    void Initialize() override;
    void Initialize(GameObject& dontDestroyObject);
    void AddFallbackController(IFontsController* fontsController) override;
    std::string GetLocalizedString(std::string_view key, const services::LocalizedValues& values) const override {
        return provider->GetLocalizedString(key, values);
    }
    void OverrideSystemLanguage(int language) override { provider->OverrideSystemLanguage(language); }

private:
    // Empty until the first Initialize, and not replaced by later ones.
    Ref<ILocalizationProvider> provider;
};

}  // namespace tanwick::game
