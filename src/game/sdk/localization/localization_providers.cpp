/*
 * Gives texts from two sources: one passes the key on to Quillon, the other looks it up in a
 * table, where the key picks the row and a shared index the column.
 */
#include "game/sdk/localization/localization_providers.h"

#include <cstddef>

#include "engine/core/context.h"
#include "engine/core/resources.h"
#include "game/sdk/publisher/quillon.h"

namespace tanwick::game {
namespace {

// Global rather than a member, so that the static ChangeCode reaches it without a provider.
struct MockLanguage {
    std::size_t code = 0;
    std::size_t maxCode = 0;
};

}  // namespace

std::string LocalizationControllerQuillon::GetLocalizedString(std::string_view key,
                                                              const services::LocalizedValues& values) const {
    return Quillon::getLocalizedString(key, values);
}

void LocalizationControllerQuillon::OverrideSystemLanguage(int language) {
    const auto asked = static_cast<QuillonLanguage>(language);
    // The cast accepts any number, so the range is checked here: 0 to 43 pass, while -1 or 44
    // leave the language alone.
    if (asked >= QuillonLanguage::Afrikaans && asked <= QuillonLanguage::Hindi) Quillon::overrideSystemLanguage(asked);
}

void LocalizationProviderMock::ChangeCode() {
    auto& language = Global<MockLanguage>();
    // With three languages the index runs 0, 1, 2, 0; with maxCode still 0 it stays at 0.
    if (++language.code >= language.maxCode) language.code = 0;
}

void LocalizationProviderMock::Initialize() {
    const std::string path = std::string(FILE_NAME) + ".csv";
    if (!Resources::Exists(path)) return;
    localization = CsvParser().Parse(Resources::ReadText(path), Delimiter::Comma);
    if (const auto* codes = localization.Find("code")) Global<MockLanguage>().maxCode = codes->size();
}

std::string LocalizationProviderMock::GetLocalizedString(std::string_view key,
                                                         const services::LocalizedValues& values) const {
    const auto* texts = localization.Find(key);
    const std::size_t code = Global<MockLanguage>().code;
    // Covers a missing key as well as a row shorter than the chosen column. The key comes back
    // without values filled in.
    if (!texts || code >= texts->size()) return std::string(key);
    return services::FillIn((*texts)[code], values);
}

}  // namespace tanwick::game
