/*
 * Declares one set of static calls for start-up, ads, premium, consent, texts and analytics, so
 * callers need no object. The calls for ads and settings act on global services, while those whose
 * names begin with "track" each add an entry to the analytics log. Call init before relying on
 * gameConfig, since it is init that puts the delivered settings there. Text parameters are views,
 * so the characters behind them must stay alive for the duration of the call.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_value.h"
#include "game/sdk/publisher/quillon_config.h"
#include "services/sdk/localized_values.h"

namespace tanwick::services {
struct PurchaseEvent;
}

namespace tanwick::game {

struct QuillonGameConfig;

// Starts at 1, so IAP is 5. trackItemLoss logs these numbers, so a new source belongs at the end,
// where it leaves the meaning of older entries unchanged.
enum class QuillonItemSource { Free = 1, Ads, SoftCurrency, HardCurrency, IAP };

/// The publisher's SDK, under the publisher's own names. Only the wrapper's providers call it; behind it stands the
/// local stand-in of services/sdk.
class Quillon {
public:
    using Text = std::string_view;
    using CustomData = JsonValue::Object;

    struct RuntimeInfo {
        std::string version;
    };
    struct RemoteConfig {
        int runtimeSegment = 0;
    };

    // Runs `remoteConfigUpdated`, if set, before it returns, so whatever that callback uses must
    // be ready beforehand.
    static void init(const QuillonConfig& config);
    static bool isInitialized();
    /// The built-in defaults, but for the keys that have been delivered.
    static const QuillonGameConfig& gameConfig();
    static RuntimeInfo runtimeInfo();
    static RemoteConfig remoteConfig();

    static void showBanner();
    static void hideBanner();
    // Availability is a separate question from showing: the answer can change in between, so the
    // result of showInterstitial is the one to act on.
    static bool isInterstitialAvailable(Text place, int countdown);
    /// When this answers true, `closed` runs once, as the ad closes.
    static bool showInterstitial(Text place, std::function<void()> closed, int countdown);
    static bool isRewardedAvailable(Text place);
    /// `closed` runs once, with true when the video was watched to its end.
    static void showRewarded(Text place, std::function<void(bool)> closed);

    static void enablePremium();
    static void disablePremium();
    static bool isPremium();

    // Both popup calls answer false, which tells the caller that no popup was shown.
    static bool showRateAppPopup();
    static bool showCustomRateAppPopup(int rate);

    static void revokeGdprConsent();
    // The answer may be empty, so test it for a value before reading it; an empty one is not the
    // same as false.
    static std::optional<bool> isGdprApplicable();
    static bool GetGdprStatus();
    static std::string GetPrivacyPolicyLink();
    static std::string OpenSupportPage(Text extra);

    static std::string getLocalizedString(Text key, const services::LocalizedValues& values);
    static void overrideSystemLanguage(QuillonLanguage language);

    static void trackRewardedOffer(Text place, Text extra);

    // The short form logs one argument, while the forms with a tag log six, filled up with zeros
    // and empty texts where the caller gives nothing.
    static void trackLevelStarted(int level);
    static void trackLevelStarted(Text tag, int level);
    static void trackLevelStarted(Text tag, int level, int score, Text extra1);
    static void trackLevelCompleted(int level, int score);
    static void trackLevelCompleted(Text tag, int level, int score);
    static void trackLevelCompleted(Text tag, int level, int score, Text extra1);
    static void trackLevelFailed(int level, int score);
    static void trackLevelFailed(Text tag, int level, int score);
    static void trackLevelFailed(Text tag, int level, int score, Text extra1);

    static void trackLevelExtraStarted(Text tag, int number, Text extra1, Text extra2);
    // Here the score comes before the number. Both are integers, so the compiler does not notice
    // when they are swapped.
    static void trackLevelExtraCompleted(Text tag, int score, int number, Text extra1, Text extra2);
    static void trackLevelExtraFailed(Text tag, int score, int number, Text extra1, Text extra2);

    static void trackChunkStarted(Text name, int sequenceNumber);
    static void trackChunkStarted(Text name, int sequenceNumber, const CustomData& customData);
    // The end of a chunk carries neither name nor sequence number, so its log entry can be tied to
    // a start only by the order of entries.
    static void trackChunkCompleted();
    static void trackChunkCompleted(const CustomData& customData);
    static void trackChunkFailed();
    static void trackChunkFailed(const CustomData& customData);

    static void trackTutorialStep(Text tutorialName, Text stepName);
    static void trackTutorialCompleted();

    // The overloads share one name in the log. With four arguments the type of the third decides:
    // an integer picks the form with two numbers, a text the form with one.
    static void trackEvent(Text eventName);
    static void trackEvent(Text eventName, Text eventParam);
    static void trackEvent(Text eventName, Text eventParam, Text eventParam2);
    static void trackEvent(Text eventName, int eventParam1, int eventParam2, Text eventParam);
    static void trackEvent(Text eventName, int eventParam1, Text eventParam2, Text eventParam3);
    static void trackEvent(Text eventName, int eventParam1, int eventParam2, Text eventParam3, Text eventParam4);
    static void trackTagEvent(Text eventName, Text tag, int eventParam1, int eventParam2, Text eventParam3,
                              Text eventParam4);

    // The amount of the change comes first and the total second, in income and outcome calls
    // alike.
    static void trackSoftIncome(int amount, int total);
    static void trackSoftIncome(int amount, int total, Text place, Text extra);
    static void trackSoftOutcome(int amount, int total);
    static void trackSoftOutcome(int amount, int total, Text place, Text extra);
    static void trackHardIncome(int amount, int total);
    static void trackHardIncome(int amount, int total, Text place, Text extra);
    static void trackHardOutcome(int amount, int total);
    static void trackHardOutcome(int amount, int total, Text place, Text extra);

    static void trackScreen(Text screen);
    static void trackClick(Text screen, Text element);
    static void trackApplicationLoaded();
    static void trackItem(Text item);
    static void trackItemLoss(Text item, int ownedItems, QuillonItemSource source,
                              const std::optional<CustomData>& customData);
    // `validated` may be empty; otherwise it runs before this call returns.
    static void trackPurchase(const services::PurchaseEvent& purchase,
                              const std::function<void(bool valid)>& validated);
};

}  // namespace tanwick::game
