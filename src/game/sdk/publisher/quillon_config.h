/*
 * Defines the language numbers and the options for starting the SDK. Languages arrive elsewhere as
 * plain integers and are cast to the enum, so the order of its names is a contract.
 */
#pragma once

#include <functional>
#include <string>

namespace tanwick::game {

/// Numbered as the system's languages are, from 0 and without gaps.
enum class QuillonLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    // A second name for the same number, 18. Without the explicit value it would take 19 and shift
    // all the languages after it.
    Hugarian = Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
    // The last number, 43, and the upper bound of the range check in
    // LocalizationControllerQuillon; a language added after it would be rejected there.
    Hindi,
};

/// What the publisher's SDK is started with.
struct QuillonConfig {
    std::string appKey;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    bool attributionConfigUpdate = false;
    // May be left empty; Quillon::init tests it before the call.
    std::function<void()> remoteConfigUpdated;
    std::function<void()> showNoAdsOffer;
    std::function<void(const std::string&)> notificationTokenReceived;
    QuillonLanguage overrideSystemLanguage = QuillonLanguage::English;
    int overrideAnalyticSegment = -1;
    bool disableAutoBanner = false;
    bool disableAutoBannerTimeouts = false;
    bool customNotificationRequest = false;
    bool useCustomGdprConsentPopup = false;
};

}  // namespace tanwick::game
