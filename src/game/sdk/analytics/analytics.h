/*
 * Declares what the game can report and splits it over three interfaces. IAnalyticsTracker holds
 * the operations whose signatures are the same on both sides; IAnalyticsManager and
 * IAnalyticsProvider each add the cloud operations, which differ in one point: the provider's
 * versions take the user id as an argument, while the manager's leave it out and fill it in on the
 * way. A call therefore goes from the game to the manager and on to one provider. Text parameters
 * are views, so an implementation that keeps one beyond the call has to copy it.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_value.h"

namespace tanwick::services {
// A declaration is enough because TrackPurchase takes the event by reference; code that reads its
// fields needs the full definition.
struct PurchaseEvent;
}

namespace tanwick::game {

/// Named values in the order given: `{{"price", 40}, {"buildingType", "Mine"}}`.
using ExtraData = JsonValue::Object;

// Counting starts at 1, so Ads is 2 and BattlePass is 6. AnalyticsProviderQuillon sends these
// numbers in its item events, so a source inserted in the middle would shift the meaning of those
// after it. A new source also needs a case in GetName.
enum class GameItemSourceType { Free = 1, Ads, SoftCurrency, HardCurrency, IAP, BattlePass };
// The values run from 0 for GPGS to 3 for Device and index a table of names in
// AnalyticsProviderQuillon. Keep both in the same order and extend them together.
enum class CloudPlatformType { GPGS, GC, FB, Device };
// AnalyticsProviderQuillon tests for Local and reports everything else as the server, so a third
// result would need its own branch there.
enum class CloudResult { Local, Server };

namespace GameItemSourceTypeExtensions {
/// Throws `std::out_of_range` for a number that is no source.
std::string_view GetName(GameItemSourceType gameItemSourceType);
}  // namespace GameItemSourceTypeExtensions

/// The operations that have the same form on the analytics manager and on its provider.
class IAnalyticsTracker {
public:
    using Text = std::string_view;

    // Virtual so that deleting an implementation through an interface pointer runs its own
    // destructor.
    virtual ~IAnalyticsTracker() = default;

    virtual void TrackRewardedOffer(Text place) = 0;
    virtual void TrackLevelStarted(int level) = 0;
    virtual void TrackLevelStarted(int level, Text levelName) = 0;
    // The named values are a separate overload and not a default argument, so an implementation
    // can tell a call without them from a call with an empty list.
    virtual void TrackLevelStarted(int level, Text levelName, const ExtraData& extraData) = 0;

    virtual void TrackEvent(Text eventName, Text eventParam) = 0;
    virtual void TrackEvent(Text eventName, Text eventParam, Text eventParam2) = 0;
    // The types of the second and third arguments pick the TrackEvent overload: two numbers lead
    // here, two texts lead to the one above.
    virtual void TrackEvent(Text eventName, int eventParam1, int eventParam2, Text eventParam) = 0;
    virtual void TrackTagEvent(Text eventName, Text tag, int eventParam1, int eventParam2, Text eventParam3,
                               Text eventParam4) = 0;
    // Here the text stands before the numbers, the reverse of the overloads that take eventParam1
    // and eventParam2 first.
    virtual void TrackEvent(Text eventName, Text name, int metric, int metric2, const ExtraData& extraData) = 0;
    virtual void TrackEvent(Text eventName, int eventParam1, int eventParam2, Text eventParam3, Text eventParam4) = 0;

    virtual void TrackLevelCompleted(int level) = 0;
    virtual void TrackLevelCompleted(int level, Text levelName) = 0;
    virtual void TrackLevelCompleted(int level, Text levelName, const ExtraData& extraData) = 0;
    virtual void TrackLevelFailed(int level) = 0;
    virtual void TrackLevelFailed(int level, Text levelName) = 0;
    virtual void TrackLevelFailed(int level, Text levelName, const ExtraData& extraData) = 0;

    virtual void TrackLevelExtraStarted(Text levelType, int sequenceNumber) = 0;
    virtual void TrackLevelExtraStarted(Text levelType, int sequenceNumber, Text levelName,
                                        const ExtraData& extraData) = 0;
    virtual void TrackLevelExtraCompleted(Text levelType, int sequenceNumber) = 0;
    virtual void TrackLevelExtraCompleted(Text levelType, int sequenceNumber, Text levelName,
                                          const ExtraData& extraData) = 0;
    virtual void TrackLevelExtraFailed(Text levelType, int sequenceNumber) = 0;
    virtual void TrackLevelExtraFailed(Text levelType, int sequenceNumber, Text levelName,
                                       const ExtraData& extraData) = 0;

    virtual void TrackChunkStarted(Text chunkName, int sequenceNumber) = 0;
    virtual void TrackChunkStarted(Text chunkName, int sequenceNumber, const ExtraData& extraData) = 0;
    // The end of a chunk carries no name or number, so it can be matched to a chunk only by the
    // order of calls: TrackChunkStarted first, then one of the completed or failed calls.
    virtual void TrackChunkCompleted() = 0;
    virtual void TrackChunkCompleted(const ExtraData& extraData) = 0;
    virtual void TrackChunkFailed() = 0;
    virtual void TrackChunkFailed(const ExtraData& extraData) = 0;

    virtual void TrackTutorialCompleted() = 0;
    virtual void TrackTutorialStep(Text tutorialName, int step) = 0;

    virtual void TrackItem(Text itemName) = 0;
    // extraData may be std::nullopt, which is not the same as an empty list:
    // AnalyticsProviderQuillon sends empty text for the first and converts the second to JSON.
    virtual void TrackItem(Text itemName, GameItemSourceType source, int ownedItems,
                           const std::optional<ExtraData>& extraData) = 0;
    virtual void TrackItemLoss(Text itemName) = 0;
    virtual void TrackItemLoss(Text itemName, GameItemSourceType source, int ownedItems,
                               const std::optional<ExtraData>& extraData) = 0;
    virtual void TrackItemMerge(Text itemName, int fromRarity, int toRarity, const ExtraData& extraData) = 0;
    virtual void TrackItemEquip(Text itemName, int rarity, const ExtraData& extraData) = 0;
    virtual void TrackItemUnequip(Text itemName, int rarity, const ExtraData& extraData) = 0;

    virtual void TrackSoftIncome(int amount, int total) = 0;
    virtual void TrackSoftIncome(Text place, Text currencyName, int amount, int total) = 0;
    virtual void TrackSoftOutcome(int amount, int total) = 0;
    virtual void TrackSoftOutcome(Text place, Text currencyName, int amount, int total) = 0;
    virtual void TrackHardIncome(int amount, int total) = 0;
    virtual void TrackHardIncome(Text place, Text currencyName, int amount, int total) = 0;
    virtual void TrackHardOutcome(int amount, int total) = 0;
    virtual void TrackHardOutcome(Text place, Text currencyName, int amount, int total) = 0;

    virtual void TrackBattlePassUnlocked(Text passName) = 0;
    // The origin comes before the pass here and in TrackBattlePassRewardTaken; both are texts, so
    // the compiler does not notice a swap.
    virtual void TrackBattlePassProgress(Text receivedFrom, Text passName, int stepNumber, int timeFromStartMin) = 0;
    virtual void TrackBattlePassRewardTaken(Text receivedFrom, Text passName, int stepNumber, int timeFromStartMin) = 0;
    virtual void TrackBattlePassFinished(Text passName, int stepCount, int timeFromStartMin) = 0;
    virtual void TrackBattlePassStarted(Text passName, int passNumber) = 0;
    virtual void TrackBattlePassFailed(Text passName, int stepNumber) = 0;
    virtual void TrackBattlePassUpgrade(Text newPassName, int stepNumber, int timeFromStartMin) = 0;
    virtual void TrackBattlePassScrolled(Text passName, int stepNumber, int timeFromStartMin) = 0;
    virtual void TrackBattlePassFirstShow(Text passName, int stepNumber, int timeFromStartMin) = 0;
    virtual void TrackBattlePassClick(Text passName, int stepNumber, int timeFromStartMin) = 0;

    virtual void TrackScreen(Text screen) = 0;
    virtual void TrackClick(Text screen, Text element) = 0;
    virtual void TrackLivesOutcome(int amount, int total, Text place) = 0;
    virtual void TrackLivesIncome(int amount, int total, Text place) = 0;
    virtual void TrackApplicationLoaded() = 0;
    virtual void TrackPurchase(const services::PurchaseEvent& purchase) = 0;

    virtual void TrackOfferList(const std::vector<std::string>& offerNames) = 0;
    // No place is asked for, since an offer can become available without being shown anywhere.
    virtual void TrackOfferAvailable(Text offerName, int remainingTime) = 0;
    virtual void TrackOfferUnavailable(Text offerName) = 0;
    virtual void TrackOfferShown(Text offerName, Text place, int remainingTime) = 0;
    virtual void TrackOfferClosed(Text offerName, Text place, int remainingTime) = 0;
    virtual void TrackOfferPurchaseAttempt(Text offerName, Text place, int remainingTime) = 0;
    virtual void TrackOfferPurchaseSuccess(Text offerName, Text place, int remainingTime) = 0;
    virtual void TrackOfferPurchaseFailed(Text offerName, Text place, int remainingTime) = 0;

    virtual void TrackPlatformAuth(CloudPlatformType platformType, Text error) = 0;
    // On the manager this call also sets the user that later cloud operations report, so it has to
    // come before them if they are to carry an id.
    virtual void TrackCloudAuth(CloudPlatformType platformType, Text userId, Text error) = 0;
};

/// The one analytics interface that the game sees. The cloud operations report the user of the last `TrackCloudAuth`.
class IAnalyticsManager : public IAnalyticsTracker {
public:
    // Has to run before the first Track call on AnalyticsManager, which gets its provider here.
    virtual void Initialize() = 0;

    virtual void TrackCloudSelectProgress(CloudResult result, Text error) = 0;
    virtual void TrackCloudStorageReadError(Text error) = 0;
    virtual void TrackCloudStorageWriteError(Text error) = 0;
    virtual void TrackCloudPlatformLink(CloudPlatformType platformType, Text error) = 0;
};

// The receiving side, which need not remember a user: each cloud operation below is given the id,
// or std::nullopt when none is known.
class IAnalyticsProvider : public IAnalyticsTracker {
public:
    // The id is a view inside an optional, so an unknown user and an empty id stay two different
    // cases.
    virtual void TrackCloudSelectProgress(CloudResult result, std::optional<Text> userId, Text error) = 0;
    virtual void TrackCloudStorageReadError(std::optional<Text> userId, Text error) = 0;
    virtual void TrackCloudStorageWriteError(std::optional<Text> userId, Text error) = 0;
    virtual void TrackCloudPlatformLink(CloudPlatformType platformType, std::optional<Text> userId, Text error) = 0;
};

}  // namespace tanwick::game
