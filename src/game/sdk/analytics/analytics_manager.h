/*
 * Stands between the game and the analytics provider. Initialize attaches the provider to a scene
 * object, and from then on each Track call goes straight to the provider method of the same name,
 * with no queue, filter or conversion in between. The provider pointer is not tested before use,
 * so Initialize has to come first. The one other piece of state is the user id: TrackCloudAuth and
 * SetUserId write it, and the cloud operations that lack a user argument read it and add it to
 * what they pass on.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/owner.h"
#include "game/sdk/analytics/analytics.h"

namespace tanwick {
// The header only names this class in a reference; the source file, which calls its methods, needs
// the full definition.
class GameObject;
}

namespace tanwick::game {

/// Forwards every operation to its provider, and remembers the user for the cloud operations.
class AnalyticsManager final : public IAnalyticsManager {
public:
    // Repeating the call has no effect, because an existing provider is kept and no second scene
    // object is added.
    void Initialize() override;
    // Lets the caller choose the object that carries the provider. It is not virtual, so it can be
    // reached through this class but not through IAnalyticsManager. If the other Initialize ran
    // earlier, dontDestroyObject is ignored.
    void Initialize(GameObject& dontDestroyObject);

    // Empty until SetUserId or TrackCloudAuth has run. The result refers to the member itself, so
    // it changes with the next of those calls; copy it to keep the old id.
    const std::optional<std::string>& UserId() const { return storedUserId; }
    // Passing std::nullopt forgets the user. The provider is not told, so the change shows only in
    // later cloud operations. This also works before Initialize, as the provider is not touched.
    void SetUserId(std::optional<std::string> value) { storedUserId = std::move(value); }

    // The view is handed on without a copy, here and in the other forwards, so the caller's text
    // has to live until the call returns.
    void TrackRewardedOffer(Text place) override { provider->TrackRewardedOffer(place); }
    void TrackLevelStarted(int level) override { provider->TrackLevelStarted(level); }
    void TrackLevelStarted(int level, Text levelName) override { provider->TrackLevelStarted(level, levelName); }
    // The named values go on by reference and unconverted; turning them into JSON is the
    // provider's business.
    void TrackLevelStarted(int level, Text levelName, const ExtraData& extraData) override {
        provider->TrackLevelStarted(level, levelName, extraData);
    }

    void TrackEvent(Text eventName, Text eventParam) override { provider->TrackEvent(eventName, eventParam); }
    void TrackEvent(Text eventName, Text eventParam, Text eventParam2) override {
        provider->TrackEvent(eventName, eventParam, eventParam2);
    }
    // Callers with two numbers and one text land here. Adding a second text selects the overload
    // with eventParam4, so leaving that text out and passing it empty are two different provider
    // calls.
    void TrackEvent(Text eventName, int eventParam1, int eventParam2, Text eventParam) override {
        provider->TrackEvent(eventName, eventParam1, eventParam2, eventParam);
    }
    void TrackTagEvent(Text eventName, Text tag, int eventParam1, int eventParam2, Text eventParam3,
                       Text eventParam4) override {
        provider->TrackTagEvent(eventName, tag, eventParam1, eventParam2, eventParam3, eventParam4);
    }
    // Keeps the caller's order, name before numbers. The provider may send them in another order,
    // so do not rearrange them here to suit a publisher.
    void TrackEvent(Text eventName, Text name, int metric, int metric2, const ExtraData& extraData) override {
        provider->TrackEvent(eventName, name, metric, metric2, extraData);
    }
    void TrackEvent(Text eventName, int eventParam1, int eventParam2, Text eventParam3, Text eventParam4) override {
        provider->TrackEvent(eventName, eventParam1, eventParam2, eventParam3, eventParam4);
    }

    // Nothing is filled in for a missing name or missing extra data. The short overload calls the
    // provider's short overload, which decides what stands in for the rest.
    void TrackLevelCompleted(int level) override { provider->TrackLevelCompleted(level); }
    void TrackLevelCompleted(int level, Text levelName) override { provider->TrackLevelCompleted(level, levelName); }
    void TrackLevelCompleted(int level, Text levelName, const ExtraData& extraData) override {
        provider->TrackLevelCompleted(level, levelName, extraData);
    }
    void TrackLevelFailed(int level) override { provider->TrackLevelFailed(level); }
    void TrackLevelFailed(int level, Text levelName) override { provider->TrackLevelFailed(level, levelName); }
    void TrackLevelFailed(int level, Text levelName, const ExtraData& extraData) override {
        provider->TrackLevelFailed(level, levelName, extraData);
    }

    void TrackLevelExtraStarted(Text levelType, int sequenceNumber) override {
        provider->TrackLevelExtraStarted(levelType, sequenceNumber);
    }
    // levelType and levelName stay two separate texts at this point; whether they are joined into
    // one tag is up to the provider.
    void TrackLevelExtraStarted(Text levelType, int sequenceNumber, Text levelName,
                                const ExtraData& extraData) override {
        provider->TrackLevelExtraStarted(levelType, sequenceNumber, levelName, extraData);
    }
    void TrackLevelExtraCompleted(Text levelType, int sequenceNumber) override {
        provider->TrackLevelExtraCompleted(levelType, sequenceNumber);
    }
    void TrackLevelExtraCompleted(Text levelType, int sequenceNumber, Text levelName,
                                  const ExtraData& extraData) override {
        provider->TrackLevelExtraCompleted(levelType, sequenceNumber, levelName, extraData);
    }
    void TrackLevelExtraFailed(Text levelType, int sequenceNumber) override {
        provider->TrackLevelExtraFailed(levelType, sequenceNumber);
    }
    // Pass levelName on even if a provider does not report it, so that the choice stays with the
    // provider.
    void TrackLevelExtraFailed(Text levelType, int sequenceNumber, Text levelName,
                               const ExtraData& extraData) override {
        provider->TrackLevelExtraFailed(levelType, sequenceNumber, levelName, extraData);
    }

    void TrackChunkStarted(Text chunkName, int sequenceNumber) override {
        provider->TrackChunkStarted(chunkName, sequenceNumber);
    }
    void TrackChunkStarted(Text chunkName, int sequenceNumber, const ExtraData& extraData) override {
        provider->TrackChunkStarted(chunkName, sequenceNumber, extraData);
    }
    // No record of the open chunk is kept here. The call goes through even if no TrackChunkStarted
    // came before it, so the right order is up to the game.
    void TrackChunkCompleted() override { provider->TrackChunkCompleted(); }
    void TrackChunkCompleted(const ExtraData& extraData) override { provider->TrackChunkCompleted(extraData); }
    void TrackChunkFailed() override { provider->TrackChunkFailed(); }
    void TrackChunkFailed(const ExtraData& extraData) override { provider->TrackChunkFailed(extraData); }

    void TrackTutorialCompleted() override { provider->TrackTutorialCompleted(); }
    void TrackTutorialStep(Text tutorialName, int step) override { provider->TrackTutorialStep(tutorialName, step); }

    void TrackItem(Text itemName) override { provider->TrackItem(itemName); }
    // source is not checked against the enum here, and a std::nullopt in extraData reaches the
    // provider as std::nullopt.
    void TrackItem(Text itemName, GameItemSourceType source, int ownedItems,
                   const std::optional<ExtraData>& extraData) override {
        provider->TrackItem(itemName, source, ownedItems, extraData);
    }
    void TrackItemLoss(Text itemName) override { provider->TrackItemLoss(itemName); }
    void TrackItemLoss(Text itemName, GameItemSourceType source, int ownedItems,
                       const std::optional<ExtraData>& extraData) override {
        provider->TrackItemLoss(itemName, source, ownedItems, extraData);
    }
    // Both rarities are plain ints, so the order counts: a merge from 2 to 3 is passed as 2, 3,
    // and the compiler would accept 3, 2 as well.
    void TrackItemMerge(Text itemName, int fromRarity, int toRarity, const ExtraData& extraData) override {
        provider->TrackItemMerge(itemName, fromRarity, toRarity, extraData);
    }
    void TrackItemEquip(Text itemName, int rarity, const ExtraData& extraData) override {
        provider->TrackItemEquip(itemName, rarity, extraData);
    }
    void TrackItemUnequip(Text itemName, int rarity, const ExtraData& extraData) override {
        provider->TrackItemUnequip(itemName, rarity, extraData);
    }

    // No balance is kept in this class. total is whatever the caller says, so it has to be
    // supplied with each call, and it is not compared with amount.
    void TrackSoftIncome(int amount, int total) override { provider->TrackSoftIncome(amount, total); }
    void TrackSoftIncome(Text place, Text currencyName, int amount, int total) override {
        provider->TrackSoftIncome(place, currencyName, amount, total);
    }
    void TrackSoftOutcome(int amount, int total) override { provider->TrackSoftOutcome(amount, total); }
    void TrackSoftOutcome(Text place, Text currencyName, int amount, int total) override {
        provider->TrackSoftOutcome(place, currencyName, amount, total);
    }
    void TrackHardIncome(int amount, int total) override { provider->TrackHardIncome(amount, total); }
    void TrackHardIncome(Text place, Text currencyName, int amount, int total) override {
        provider->TrackHardIncome(place, currencyName, amount, total);
    }
    void TrackHardOutcome(int amount, int total) override { provider->TrackHardOutcome(amount, total); }
    void TrackHardOutcome(Text place, Text currencyName, int amount, int total) override {
        provider->TrackHardOutcome(place, currencyName, amount, total);
    }

    void TrackBattlePassUnlocked(Text passName) override { provider->TrackBattlePassUnlocked(passName); }
    // receivedFrom leads and passName follows, while the pass operations without an origin start
    // with the pass.
    void TrackBattlePassProgress(Text receivedFrom, Text passName, int stepNumber, int timeFromStartMin) override {
        provider->TrackBattlePassProgress(receivedFrom, passName, stepNumber, timeFromStartMin);
    }
    void TrackBattlePassRewardTaken(Text receivedFrom, Text passName, int stepNumber, int timeFromStartMin) override {
        provider->TrackBattlePassRewardTaken(receivedFrom, passName, stepNumber, timeFromStartMin);
    }
    void TrackBattlePassFinished(Text passName, int stepCount, int timeFromStartMin) override {
        provider->TrackBattlePassFinished(passName, stepCount, timeFromStartMin);
    }
    // The number is that of the pass, not of a step within it, although it has the same type as
    // stepNumber in the neighbouring calls.
    void TrackBattlePassStarted(Text passName, int passNumber) override {
        provider->TrackBattlePassStarted(passName, passNumber);
    }
    void TrackBattlePassFailed(Text passName, int stepNumber) override {
        provider->TrackBattlePassFailed(passName, stepNumber);
    }
    void TrackBattlePassUpgrade(Text newPassName, int stepNumber, int timeFromStartMin) override {
        provider->TrackBattlePassUpgrade(newPassName, stepNumber, timeFromStartMin);
    }
    void TrackBattlePassScrolled(Text passName, int stepNumber, int timeFromStartMin) override {
        provider->TrackBattlePassScrolled(passName, stepNumber, timeFromStartMin);
    }
    void TrackBattlePassFirstShow(Text passName, int stepNumber, int timeFromStartMin) override {
        provider->TrackBattlePassFirstShow(passName, stepNumber, timeFromStartMin);
    }
    void TrackBattlePassClick(Text passName, int stepNumber, int timeFromStartMin) override {
        provider->TrackBattlePassClick(passName, stepNumber, timeFromStartMin);
    }

    void TrackScreen(Text screen) override { provider->TrackScreen(screen); }
    void TrackClick(Text screen, Text element) override { provider->TrackClick(screen, element); }
    // place comes last for lives but first for the currencies. The types differ by position, so a
    // call written in the other order does not compile.
    void TrackLivesOutcome(int amount, int total, Text place) override {
        provider->TrackLivesOutcome(amount, total, place);
    }
    void TrackLivesIncome(int amount, int total, Text place) override {
        provider->TrackLivesIncome(amount, total, place);
    }
    void TrackApplicationLoaded() override { provider->TrackApplicationLoaded(); }
    // Works with the mere declaration of PurchaseEvent, because the reference is passed on and no
    // field is read.
    void TrackPurchase(const services::PurchaseEvent& purchase) override { provider->TrackPurchase(purchase); }

    // One provider call is made for the whole list, and also for an empty one.
    void TrackOfferList(const std::vector<std::string>& offerNames) override { provider->TrackOfferList(offerNames); }
    void TrackOfferAvailable(Text offerName, int remainingTime) override {
        provider->TrackOfferAvailable(offerName, remainingTime);
    }
    void TrackOfferUnavailable(Text offerName) override { provider->TrackOfferUnavailable(offerName); }
    void TrackOfferShown(Text offerName, Text place, int remainingTime) override {
        provider->TrackOfferShown(offerName, place, remainingTime);
    }
    void TrackOfferClosed(Text offerName, Text place, int remainingTime) override {
        provider->TrackOfferClosed(offerName, place, remainingTime);
    }
    void TrackOfferPurchaseAttempt(Text offerName, Text place, int remainingTime) override {
        provider->TrackOfferPurchaseAttempt(offerName, place, remainingTime);
    }
    void TrackOfferPurchaseSuccess(Text offerName, Text place, int remainingTime) override {
        provider->TrackOfferPurchaseSuccess(offerName, place, remainingTime);
    }
    void TrackOfferPurchaseFailed(Text offerName, Text place, int remainingTime) override {
        provider->TrackOfferPurchaseFailed(offerName, place, remainingTime);
    }

    // Takes no part in remembering the user: storedUserId is neither read nor changed, so signing
    // in to a platform leaves the known id as it was.
    void TrackPlatformAuth(CloudPlatformType platformType, Text error) override {
        provider->TrackPlatformAuth(platformType, error);
    }
    // The only Track operation that changes this object. After TrackCloudAuth with user "u17", a
    // TrackCloudStorageReadError("timeout") gives the provider "u17" and "timeout".
    void TrackCloudAuth(CloudPlatformType platformType, Text userId, Text error) override {
        // Copies the text, since the view may not outlive the call. This is done whatever error
        // holds, and an empty userId is stored as an empty string, which later counts as a known
        // id and not as std::nullopt.
        storedUserId = userId;
        provider->TrackCloudAuth(platformType, userId, error);
    }
    // The stored string turns into an optional view: std::nullopt stays std::nullopt, otherwise
    // the view points into storedUserId. A provider that wants the id after the next change of
    // user has to copy it.
    void TrackCloudSelectProgress(CloudResult result, Text error) override {
        provider->TrackCloudSelectProgress(result, storedUserId, error);
    }
    void TrackCloudStorageReadError(Text error) override { provider->TrackCloudStorageReadError(storedUserId, error); }
    void TrackCloudStorageWriteError(Text error) override {
        provider->TrackCloudStorageWriteError(storedUserId, error);
    }
    // Only the id is remembered from TrackCloudAuth, not its platform, so platformType is the one
    // being linked and can differ from the one used to sign in.
    void TrackCloudPlatformLink(CloudPlatformType platformType, Text error) override {
        provider->TrackCloudPlatformLink(platformType, storedUserId, error);
    }

private:
    // Set by Initialize and not replaced afterwards. Its type is the interface, so none of the
    // forwards depends on the publisher behind it.
    Ref<IAnalyticsProvider> provider;
    // An owned string and not a view, because it has to last between calls. std::nullopt means
    // that no user has been given yet or that SetUserId cleared it.
    std::optional<std::string> storedUserId;
};

}  // namespace tanwick::game
