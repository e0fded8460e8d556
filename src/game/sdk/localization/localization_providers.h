#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/sdk/csv/csv_parser.h"
#include "game/sdk/localization/localization_manager.h"

namespace tanwick::game {

/// The texts of the publisher's SDK.
class LocalizationControllerQuillon final : public Component, public ILocalizationProvider {
public:
    void Initialize() override {}
    std::string GetLocalizedString(std::string_view key, const services::LocalizedValues& values) const override;
    void OverrideSystemLanguage(int language) override;
};

/// Texts from an optional table among the assets: a row for each key, a column for each language, and the row "code"
/// to name the languages. A key without a text stands for itself.
class LocalizationProviderMock final : public Component, public ILocalizationProvider {
public:
    static constexpr std::string_view FILE_NAME = "LocalLocalization";

    /// Moves on to the next language, after the last to the first.
    static void ChangeCode();

    void Initialize() override;
    std::string GetLocalizedString(std::string_view key, const services::LocalizedValues& values) const override;
    void OverrideSystemLanguage(int /*language*/) override {}

private:
    CsvSheet localization;
};

}  // namespace tanwick::game
