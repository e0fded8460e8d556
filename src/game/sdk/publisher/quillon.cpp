/*
 * Forwards start-up, ads, premium, consent and support calls to two global services, LocalSdk and
 * AdService. The class keeps no state itself; the settings live in a global QuillonGameConfig that
 * init fills. Place and countdown arguments are accepted but do not affect the outcome.
 */
#include "game/sdk/publisher/quillon.h"

#include <utility>

#include "engine/core/context.h"
#include "game/sdk/config/game_config.h"
#include "services/sdk/ad_service.h"
#include "services/sdk/local_sdk.h"

namespace tanwick::game {
namespace {

using services::AdService;
using services::LocalSdk;

}  // namespace

// The order matters: the SDK is started with the known keys, the settings it delivers replace the
// global ones, and only then does the callback run, so that it can already read the new values
// through gameConfig. The callback is the one field of `config` that is used here, and it may be
// empty.
void Quillon::init(const QuillonConfig& config) {
    auto& sdk = Global<LocalSdk>();
    sdk.Start(QuillonGameConfig::Keys());
    Global<QuillonGameConfig>() = QuillonGameConfig::From(sdk.DeliveredSettings());
    if (config.remoteConfigUpdated) config.remoteConfigUpdated();
}

bool Quillon::isInitialized() {
    return Global<LocalSdk>().IsReady();
}

// Refers to the global object that init assigns to, so a reference kept across init shows the new
// settings.
const QuillonGameConfig& Quillon::gameConfig() {
    return Global<QuillonGameConfig>();
}

Quillon::RuntimeInfo Quillon::runtimeInfo() {
    return {std::string(LocalSdk::kVersion)};
}

Quillon::RemoteConfig Quillon::remoteConfig() {
    return {LocalSdk::kSegment};
}

void Quillon::showBanner() {
    // Records a wish for the banner, which hideBanner withdraws.
    Global<AdService>().SetBannerWanted(true);
}

void Quillon::hideBanner() {
    Global<AdService>().SetBannerWanted(false);
}

bool Quillon::isInterstitialAvailable(Text /*place*/, int /*countdown*/) {
    return Global<AdService>().IsInterstitialAvailable();
}

bool Quillon::showInterstitial(Text /*place*/, std::function<void()> closed, int /*countdown*/) {
    return Global<AdService>().ShowInterstitial(std::move(closed));
}

bool Quillon::isRewardedAvailable(Text /*place*/) {
    return Global<AdService>().IsRewardedAvailable();
}

void Quillon::showRewarded(Text /*place*/, std::function<void(bool)> closed) {
    // Unlike showInterstitial this returns nothing, so the callback is the only way to learn the
    // outcome.
    Global<AdService>().ShowRewarded(std::move(closed));
}

void Quillon::enablePremium() {
    Global<LocalSdk>().SetPremium(true);
}

void Quillon::disablePremium() {
    Global<LocalSdk>().SetPremium(false);
}

bool Quillon::isPremium() {
    return Global<LocalSdk>().IsPremium();
}

void Quillon::revokeGdprConsent() {
    Global<LocalSdk>().RevokeConsent();
}

std::optional<bool> Quillon::isGdprApplicable() {
    return Global<LocalSdk>().IsConsentApplicable();
}

bool Quillon::GetGdprStatus() {
    return Global<LocalSdk>().HasConsent();
}

std::string Quillon::GetPrivacyPolicyLink() {
    return Global<LocalSdk>().PrivacyPolicyAddress();
}

std::string Quillon::OpenSupportPage(Text /*extra*/) {
    return Global<LocalSdk>().OpenSupportPage();
}

// The stand-in has no popup of its own and no translations: in every language a key is its own text.

bool Quillon::showRateAppPopup() {
    return false;
}

bool Quillon::showCustomRateAppPopup(int /*rate*/) {
    return false;
}

std::string Quillon::getLocalizedString(Text key, const services::LocalizedValues& values) {
    // The key serves as the template, and the values are filled into it.
    return services::FillIn(std::string(key), values);
}

void Quillon::overrideSystemLanguage(QuillonLanguage /*language*/) {}

}  // namespace tanwick::game
