/*
 * Translates the game's analytics operations into static calls on the publisher's Quillon class.
 * Some have a call of their own there; the rest become a named trackEvent or trackTagEvent, with
 * the values rearranged to numbers first and texts after. Battle pass, offer and cloud events each
 * share a private helper that fixes their order, and extra data mostly travels as JSON text made
 * by ToJsonText. The class has no fields, so each call depends on its arguments alone; the user id
 * of the cloud events comes from the manager.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/component.h"
#include "game/sdk/analytics/analytics.h"
#include "game/sdk/publisher/quillon.h"

namespace tanwick::game {

/// Turns each operation into the publisher's call for it. The publisher's reports depend on these event names and
/// on the order of the values, irregular ones included.
class AnalyticsProviderQuillon final : public Component, public IAnalyticsProvider {
public:
    static constexpr Text LIFE_INCOME_EVENT = "lives_income";
    static constexpr Text LIFE_OUTCOME_EVENT = "lives_outcome";
    // Sent in addition to LIFE_OUTCOME_EVENT, never instead of it.
    static constexpr Text LIVES_LOSS_EVENT = "lives_loss";

    // The publisher's call takes a second text, for which the interface has no value, so it is
    // sent empty.
    void TrackRewardedOffer(Text place) override { Quillon::trackRewardedOffer(place, ""); }
    void TrackLevelStarted(int level) override { Quillon::trackLevelStarted(level); }
    // The publisher wants the name before the number, the reverse of this method's parameters.
    void TrackLevelStarted(int level, Text levelName) override { Quillon::trackLevelStarted(levelName, level); }
    // The JSON text is the fourth value, so the third has to be given too and is fixed at 0.
    void TrackLevelStarted(int level, Text levelName, const ExtraData& extraData) override {
        Quillon::trackLevelStarted(levelName, level, 0, ToJsonText(extraData));
    }

    void TrackEvent(Text eventName, Text eventParam) override { Quillon::trackEvent(eventName, eventParam); }
    void TrackEvent(Text eventName, Text eventParam, Text eventParam2) override {
        Quillon::trackEvent(eventName, eventParam, eventParam2);
    }
    void TrackEvent(Text eventName, int eventParam1, int eventParam2, Text eventParam) override {
        Quillon::trackEvent(eventName, eventParam1, eventParam2, eventParam);
    }
    void TrackTagEvent(Text eventName, Text tag, int eventParam1, int eventParam2, Text eventParam3,
                       Text eventParam4) override {
        Quillon::trackTagEvent(eventName, tag, eventParam1, eventParam2, eventParam3, eventParam4);
    }
    // Moves the numbers ahead of the name: ("build", "Mine", 3, 40, extra) goes out as "build", 3,
    // 40, "Mine" and the JSON text. Reports read the values by position, so keep this order.
    void TrackEvent(Text eventName, Text name, int metric, int metric2, const ExtraData& extraData) override {
        Quillon::trackEvent(eventName, metric, metric2, name, ToJsonText(extraData));
    }
    // Already in the publisher's order, numbers and then texts, so nothing is moved.
    void TrackEvent(Text eventName, int eventParam1, int eventParam2, Text eventParam3, Text eventParam4) override {
        Quillon::trackEvent(eventName, eventParam1, eventParam2, eventParam3, eventParam4);
    }

    // The completed and failed calls take one more number than the started call, and it is 0 in
    // all their overloads.
    void TrackLevelCompleted(int level) override { Quillon::trackLevelCompleted(level, 0); }
    void TrackLevelCompleted(int level, Text levelName) override { Quillon::trackLevelCompleted(levelName, level, 0); }
    void TrackLevelCompleted(int level, Text levelName, const ExtraData& extraData) override {
        Quillon::trackLevelCompleted(levelName, level, 0, ToJsonText(extraData));
    }
    void TrackLevelFailed(int level) override { Quillon::trackLevelFailed(level, 0); }
    void TrackLevelFailed(int level, Text levelName) override { Quillon::trackLevelFailed(levelName, level, 0); }
    void TrackLevelFailed(int level, Text levelName, const ExtraData& extraData) override {
        Quillon::trackLevelFailed(levelName, level, 0, ToJsonText(extraData));
    }

    // Without a level name the type is sent bare, with no trailing underscore, and both extra
    // texts are empty.
    void TrackLevelExtraStarted(Text levelType, int sequenceNumber) override {
        Quillon::trackLevelExtraStarted(levelType, sequenceNumber, "", "");
    }
    // Type and name share one value: "bonus" and "cave" become "bonus_cave". The JSON takes the
    // first of the two text places and the second stays empty.
    void TrackLevelExtraStarted(Text levelType, int sequenceNumber, Text levelName,
                                const ExtraData& extraData) override {
        Quillon::trackLevelExtraStarted(LevelTag(levelType, levelName), sequenceNumber, ToJsonText(extraData), "");
    }
    // The fixed 0 stands before sequenceNumber here, while the started call has no such value.
    // Both are ints, so a swap would compile and report the wrong number.
    void TrackLevelExtraCompleted(Text levelType, int sequenceNumber) override {
        Quillon::trackLevelExtraCompleted(levelType, 0, sequenceNumber, "", "");
    }
    void TrackLevelExtraCompleted(Text levelType, int sequenceNumber, Text levelName,
                                  const ExtraData& extraData) override {
        Quillon::trackLevelExtraCompleted(LevelTag(levelType, levelName), 0, sequenceNumber, ToJsonText(extraData), "");
    }
    void TrackLevelExtraFailed(Text levelType, int sequenceNumber) override {
        Quillon::trackLevelExtraFailed(levelType, 0, sequenceNumber, "", "");
    }
    // The level name is not sent: "bonus" with "cave" goes out as "bonus", whereas the started and
    // completed events say "bonus_cave". Reports that join the three have to allow for this.
    void TrackLevelExtraFailed(Text levelType, int sequenceNumber, Text /*levelName*/,
                               const ExtraData& extraData) override {
        Quillon::trackLevelExtraFailed(levelType, 0, sequenceNumber, ToJsonText(extraData), "");
    }

    void TrackChunkStarted(Text chunkName, int sequenceNumber) override {
        Quillon::trackChunkStarted(chunkName, sequenceNumber);
    }
    // Chunk calls hand over the named values themselves, not JSON text, unlike the level calls.
    void TrackChunkStarted(Text chunkName, int sequenceNumber, const ExtraData& extraData) override {
        Quillon::trackChunkStarted(chunkName, sequenceNumber, extraData);
    }
    void TrackChunkCompleted() override { Quillon::trackChunkCompleted(); }
    void TrackChunkCompleted(const ExtraData& extraData) override { Quillon::trackChunkCompleted(extraData); }
    void TrackChunkFailed() override { Quillon::trackChunkFailed(); }
    void TrackChunkFailed(const ExtraData& extraData) override { Quillon::trackChunkFailed(extraData); }

    void TrackTutorialCompleted() override { Quillon::trackTutorialCompleted(); }
    // The publisher takes the step as text, so step 3 is sent as "3".
    void TrackTutorialStep(Text tutorialName, int step) override {
        Quillon::trackTutorialStep(tutorialName, std::to_string(step));
    }

    // Uses the publisher's own item call; the longer overload below sends a general event named
    // "item" instead.
    void TrackItem(Text itemName) override { Quillon::trackItem(itemName); }
    void TrackItem(Text itemName, GameItemSourceType source, int ownedItems,
                   const std::optional<ExtraData>& extraData) override {
        // The owned count comes first, then the source as its number. Five swords, the last one
        // from Ads, give "item", 5, 2, "Sword" and the JSON text, which is empty when extraData is
        // std::nullopt.
        Quillon::trackEvent("item", ownedItems, static_cast<int>(source), itemName, JsonOrEmpty(extraData));
    }
    // The count of 0 and the source Free are fixed fillers for values that this overload does not
    // receive, so they say nothing about the real item.
    void TrackItemLoss(Text itemName) override {
        Quillon::trackItemLoss(itemName, 0, QuillonItemSource::Free, std::nullopt);
    }
    void TrackItemLoss(Text itemName, GameItemSourceType source, int ownedItems,
                       const std::optional<ExtraData>& extraData) override {
        // Same layout as the "item" event, so gains and losses can be read alike.
        Quillon::trackEvent("item_loss", ownedItems, static_cast<int>(source), itemName, JsonOrEmpty(extraData));
    }
    // The two rarities fill both number places, and the extra data is not sent: both text places
    // are empty.
    void TrackItemMerge(Text itemName, int fromRarity, int toRarity, const ExtraData& /*extraData*/) override {
        Quillon::trackTagEvent("item_merge", itemName, fromRarity, toRarity, "", "");
    }
    // There is one rarity only, so the second number is 0, and the JSON text takes the first text
    // place. TrackItemUnequip follows the same layout.
    void TrackItemEquip(Text itemName, int rarity, const ExtraData& extraData) override {
        Quillon::trackTagEvent("item_equip", itemName, rarity, 0, ToJsonText(extraData), "");
    }
    void TrackItemUnequip(Text itemName, int rarity, const ExtraData& extraData) override {
        Quillon::trackTagEvent("item_unequip", itemName, rarity, 0, ToJsonText(extraData), "");
    }

    void TrackSoftIncome(int amount, int total) override { Quillon::trackSoftIncome(amount, total); }
    // The numbers move to the front and the texts follow, so place "shop", currency "coins",
    // amount 50 and total 200 are sent as 50, 200, "shop", "coins". The other three currency
    // operations do the same.
    void TrackSoftIncome(Text place, Text currencyName, int amount, int total) override {
        Quillon::trackSoftIncome(amount, total, place, currencyName);
    }
    void TrackSoftOutcome(int amount, int total) override { Quillon::trackSoftOutcome(amount, total); }
    void TrackSoftOutcome(Text place, Text currencyName, int amount, int total) override {
        Quillon::trackSoftOutcome(amount, total, place, currencyName);
    }
    void TrackHardIncome(int amount, int total) override { Quillon::trackHardIncome(amount, total); }
    void TrackHardIncome(Text place, Text currencyName, int amount, int total) override {
        Quillon::trackHardIncome(amount, total, place, currencyName);
    }
    void TrackHardOutcome(int amount, int total) override { Quillon::trackHardOutcome(amount, total); }
    void TrackHardOutcome(Text place, Text currencyName, int amount, int total) override {
        Quillon::trackHardOutcome(amount, total, place, currencyName);
    }

    // No step or time is known at this point, so both are sent as 0 to keep the layout of the
    // other pass events.
    void TrackBattlePassUnlocked(Text passName) override { TrackPassEvent("battle_pass_unlocked", passName, 0, 0); }
    // Calls the publisher directly because TrackPassEvent has no place for receivedFrom, which is
    // added as the last value, after the pass.
    void TrackBattlePassProgress(Text receivedFrom, Text passName, int stepNumber, int timeFromStartMin) override {
        Quillon::trackEvent("battle_pass_progress", stepNumber, timeFromStartMin, passName, receivedFrom);
    }
    void TrackBattlePassRewardTaken(Text receivedFrom, Text passName, int stepNumber, int timeFromStartMin) override {
        Quillon::trackEvent("battle_pass_reward_taken", stepNumber, timeFromStartMin, passName, receivedFrom);
    }
    void TrackBattlePassFinished(Text passName, int stepCount, int timeFromStartMin) override {
        TrackPassEvent("battle_pass_finished", passName, stepCount, timeFromStartMin);
    }
    // The number of the pass takes the place that holds the step in the other pass events, so this
    // value has to be read by event name.
    void TrackBattlePassStarted(Text passName, int passNumber) override {
        TrackPassEvent("battle_pass_started", passName, passNumber, 0);
    }
    // The interface gives no time for a failure, so the minutes are a fixed 0.
    void TrackBattlePassFailed(Text passName, int stepNumber) override {
        TrackPassEvent("battle_pass_failed", passName, stepNumber, 0);
    }
    void TrackBattlePassUpgrade(Text newPassName, int stepNumber, int timeFromStartMin) override {
        TrackPassEvent("battle_pass_upgrade", newPassName, stepNumber, timeFromStartMin);
    }
    void TrackBattlePassScrolled(Text passName, int stepNumber, int timeFromStartMin) override {
        TrackPassEvent("battle_pass_scrolled", passName, stepNumber, timeFromStartMin);
    }
    void TrackBattlePassFirstShow(Text passName, int stepNumber, int timeFromStartMin) override {
        TrackPassEvent("battle_pass_first_show", passName, stepNumber, timeFromStartMin);
    }
    void TrackBattlePassClick(Text passName, int stepNumber, int timeFromStartMin) override {
        TrackPassEvent("battle_pass_click", passName, stepNumber, timeFromStartMin);
    }

    void TrackScreen(Text screen) override { Quillon::trackScreen(screen); }
    void TrackClick(Text screen, Text element) override { Quillon::trackClick(screen, element); }
    void TrackLivesOutcome(int amount, int total, Text place) override {
        Quillon::trackEvent(LIFE_OUTCOME_EVENT, amount, total, place);
        // An amount of 1 from a total of 1 sends both events, and so does 2 from 1; an amount of 1
        // from a total of 2 sends only the outcome. The loss event carries no values.
        if (total <= amount) Quillon::trackEvent(LIVES_LOSS_EVENT);
    }
    void TrackLivesIncome(int amount, int total, Text place) override {
        Quillon::trackEvent(LIFE_INCOME_EVENT, amount, total, place);
    }
    void TrackApplicationLoaded() override { Quillon::trackApplicationLoaded(); }
    void TrackPurchase(const services::PurchaseEvent& purchase) override { Quillon::trackPurchase(purchase, nullptr); }

    // All names go out as one text: "starter" and "weekend" become "starter,weekend". An empty
    // list still sends the event, with empty text. A name with a comma in it could not be told
    // from two names.
    void TrackOfferList(const std::vector<std::string>& offerNames) override {
        Quillon::trackEvent("offers", fmt::to_string(fmt::join(offerNames, ",")));
    }
    // The empty place keeps the event in the same layout as the other timed offer events.
    void TrackOfferAvailable(Text offerName, int remainingTime) override {
        TrackOfferEvent("offer_available", offerName, "", remainingTime);
    }
    // Only the name is sent, so the offer stands in the first place after the event name, where
    // TrackOfferEvent puts the time.
    void TrackOfferUnavailable(Text offerName) override { Quillon::trackEvent("offer_unavailable", offerName); }
    void TrackOfferShown(Text offerName, Text place, int remainingTime) override {
        TrackOfferEvent("offer_shown", offerName, place, remainingTime);
    }
    void TrackOfferClosed(Text offerName, Text place, int remainingTime) override {
        TrackOfferEvent("offer_closed", offerName, place, remainingTime);
    }
    void TrackOfferPurchaseAttempt(Text offerName, Text place, int remainingTime) override {
        TrackOfferEvent("offer_purchase_attempt", offerName, place, remainingTime);
    }
    void TrackOfferPurchaseSuccess(Text offerName, Text place, int remainingTime) override {
        TrackOfferEvent("offer_purchase_success", offerName, place, remainingTime);
    }
    // The event name ends in "fail", not "failed" as the method does; reports look for this
    // spelling.
    void TrackOfferPurchaseFailed(Text offerName, Text place, int remainingTime) override {
        TrackOfferEvent("offer_purchase_fail", offerName, place, remainingTime);
    }

    // No id field is added, as the interface passes no user with a platform sign-in.
    void TrackPlatformAuth(CloudPlatformType platformType, Text error) override {
        TrackCloudEvent("qlv_auth_platform", {TypeField(platformType)}, error);
    }
    void TrackCloudAuth(CloudPlatformType platformType, Text userId, Text error) override {
        // The id is sent first in an event of its own, as plain text, and this happens even when
        // error is set.
        Quillon::trackEvent("nakama_token", userId);
        // userId is a plain view here, so IdField always receives a value, and an empty id is
        // reported as empty text.
        TrackCloudEvent("qlv_auth_nakama", {TypeField(platformType), IdField(userId)}, error);
    }
    // The fields keep the order given, here the result and then the id, with the error last if
    // there is one.
    void TrackCloudSelectProgress(CloudResult result, std::optional<Text> userId, Text error) override {
        TrackCloudEvent("qlv_select_progress", {ResultField(result), IdField(userId)}, error);
    }
    // The id is the only fixed field. The event is sent on each call, also with an empty error, in
    // which case it has no error field.
    void TrackCloudStorageReadError(std::optional<Text> userId, Text error) override {
        TrackCloudEvent("qlv_read_storage_error", {IdField(userId)}, error);
    }
    void TrackCloudStorageWriteError(std::optional<Text> userId, Text error) override {
        TrackCloudEvent("qlv_write_storage_error", {IdField(userId)}, error);
    }
    void TrackCloudPlatformLink(CloudPlatformType platformType, std::optional<Text> userId, Text error) override {
        TrackCloudEvent("qlv_link_platform", {TypeField(platformType), IdField(userId)}, error);
    }

private:
    static std::string ToJsonText(const ExtraData& extraData);
    static std::string LevelTag(Text levelType, Text levelName);
    // Missing extra data becomes empty text; an empty list that is present is still converted to
    // JSON.
    static std::string JsonOrEmpty(const std::optional<ExtraData>& extraData);
    static JsonValue::Member TypeField(CloudPlatformType platformType);
    static JsonValue::Member ResultField(CloudResult result);
    static JsonValue::Member IdField(std::optional<Text> userId);
    // fields is taken by value because the error is appended to it before the conversion to JSON.
    static void TrackCloudEvent(Text eventName, ExtraData fields, Text error);
    /// The step and the minutes come before the pass's name.
    static void TrackPassEvent(Text eventName, Text passName, int stepNumber, int timeFromStartMin) {
        Quillon::trackEvent(eventName, stepNumber, timeFromStartMin, passName);
    }
    /// The time left comes before the offer's name and the place.
    static void TrackOfferEvent(Text eventName, Text offerName, Text place, int remainingTime) {
        Quillon::trackEvent(eventName, remainingTime, offerName, place);
    }
};

}  // namespace tanwick::game
