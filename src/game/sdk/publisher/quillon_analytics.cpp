/*
 * Turns each tracking call into one entry of the global AnalyticsLog: the name of the method and
 * its arguments as a JSON array. Arguments are stored by position and without names, so their
 * order is the format of the log. Overloads write under the same name and can be told apart only
 * by the number and types of their arguments. The methods keep no state between calls.
 */
#include "engine/core/context.h"
#include "game/sdk/publisher/quillon.h"
#include "services/sdk/analytics_log.h"
#include "services/store/purchase_event.h"

namespace tanwick::game {
namespace {

// Converts each argument to a JsonValue in the order given; without arguments the array is empty.
// For example, trackLevelCompleted("hard", 7, 120) writes the name "trackLevelCompleted" with
// ["hard", 7, 120].
template <class... Args>
void Track(std::string_view call, const Args&... args) {
    Global<services::AnalyticsLog>().Write(call, JsonValue::Array{JsonValue(args)...});
}

}  // namespace

void Quillon::trackRewardedOffer(Text place, Text extra) {
    // __func__ has to stand in each method: inside Track it would name Track itself. Renaming a
    // method therefore also renames its entries in the log.
    Track(__func__, place, extra);
}

void Quillon::trackLevelStarted(int level) {
    Track(__func__, level);
}

void Quillon::trackLevelStarted(Text tag, int level) {
    // Filled up to the six positions of the longer overload, so ("main", 3) is logged as ["main",
    // 3, 0, "", 0, ""]. A reader cannot tell a score that was not given from a score of 0.
    Track(__func__, tag, level, 0, "", 0, "");
}

void Quillon::trackLevelStarted(Text tag, int level, int score, Text extra1) {
    // The last two positions have no parameter and are constant; they keep this entry as long as
    // that of the shorter tagged form.
    Track(__func__, tag, level, score, extra1, 0, "");
}

void Quillon::trackLevelCompleted(int level, int score) {
    Track(__func__, level, score);
}

void Quillon::trackLevelCompleted(Text tag, int level, int score) {
    // Not filled up, unlike the start of a level: the three forms of this call log two, three or
    // four values.
    Track(__func__, tag, level, score);
}

void Quillon::trackLevelCompleted(Text tag, int level, int score, Text extra1) {
    Track(__func__, tag, level, score, extra1);
}

void Quillon::trackLevelFailed(int level, int score) {
    Track(__func__, level, score);
}

void Quillon::trackLevelFailed(Text tag, int level, int score) {
    Track(__func__, tag, level, score);
}

void Quillon::trackLevelFailed(Text tag, int level, int score, Text extra1) {
    Track(__func__, tag, level, score, extra1);
}

void Quillon::trackLevelExtraStarted(Text tag, int number, Text extra1, Text extra2) {
    // A start has no score, so the number is in second place here, but in third place when the
    // level is completed or failed.
    Track(__func__, tag, number, extra1, extra2);
}

void Quillon::trackLevelExtraCompleted(Text tag, int score, int number, Text extra1, Text extra2) {
    Track(__func__, tag, score, number, extra1, extra2);
}

void Quillon::trackLevelExtraFailed(Text tag, int score, int number, Text extra1, Text extra2) {
    Track(__func__, tag, score, number, extra1, extra2);
}

void Quillon::trackChunkStarted(Text name, int sequenceNumber) {
    Track(__func__, name, sequenceNumber);
}

void Quillon::trackChunkStarted(Text name, int sequenceNumber, const CustomData& customData) {
    // The custom data becomes one nested object in third place; its keys are not merged into the
    // entry.
    Track(__func__, name, sequenceNumber, customData);
}

void Quillon::trackChunkCompleted() {
    // Writes an empty array, while the overload with custom data writes an array of one object.
    Track(__func__);
}

void Quillon::trackChunkCompleted(const CustomData& customData) {
    Track(__func__, customData);
}

void Quillon::trackChunkFailed() {
    Track(__func__);
}

void Quillon::trackChunkFailed(const CustomData& customData) {
    Track(__func__, customData);
}

void Quillon::trackTutorialStep(Text tutorialName, Text stepName) {
    Track(__func__, tutorialName, stepName);
}

void Quillon::trackTutorialCompleted() {
    Track(__func__);
}

void Quillon::trackEvent(Text eventName) {
    Track(__func__, eventName);
}

void Quillon::trackEvent(Text eventName, Text eventParam) {
    Track(__func__, eventName, eventParam);
}

void Quillon::trackEvent(Text eventName, Text eventParam, Text eventParam2) {
    Track(__func__, eventName, eventParam, eventParam2);
}

void Quillon::trackEvent(Text eventName, int eventParam1, int eventParam2, Text eventParam) {
    // As long as the entry of the next overload; the third value is a number here and a text
    // there.
    Track(__func__, eventName, eventParam1, eventParam2, eventParam);
}

void Quillon::trackEvent(Text eventName, int eventParam1, Text eventParam2, Text eventParam3) {
    Track(__func__, eventName, eventParam1, eventParam2, eventParam3);
}

void Quillon::trackEvent(Text eventName, int eventParam1, int eventParam2, Text eventParam3, Text eventParam4) {
    Track(__func__, eventName, eventParam1, eventParam2, eventParam3, eventParam4);
}

void Quillon::trackTagEvent(Text eventName, Text tag, int eventParam1, int eventParam2, Text eventParam3,
                            Text eventParam4) {
    // The tag sits between the event name and the numbers, so these positions are shifted by one
    // against trackEvent.
    Track(__func__, eventName, tag, eventParam1, eventParam2, eventParam3, eventParam4);
}

void Quillon::trackSoftIncome(int amount, int total) {
    Track(__func__, amount, total);
}

void Quillon::trackSoftIncome(int amount, int total, Text place, Text extra) {
    // Place and extra follow the two numbers, so the first two positions mean the same in both
    // overloads.
    Track(__func__, amount, total, place, extra);
}

void Quillon::trackSoftOutcome(int amount, int total) {
    Track(__func__, amount, total);
}

void Quillon::trackSoftOutcome(int amount, int total, Text place, Text extra) {
    Track(__func__, amount, total, place, extra);
}

void Quillon::trackHardIncome(int amount, int total) {
    Track(__func__, amount, total);
}

void Quillon::trackHardIncome(int amount, int total, Text place, Text extra) {
    Track(__func__, amount, total, place, extra);
}

void Quillon::trackHardOutcome(int amount, int total) {
    Track(__func__, amount, total);
}

void Quillon::trackHardOutcome(int amount, int total, Text place, Text extra) {
    Track(__func__, amount, total, place, extra);
}

void Quillon::trackScreen(Text screen) {
    Track(__func__, screen);
}

void Quillon::trackClick(Text screen, Text element) {
    Track(__func__, screen, element);
}

void Quillon::trackApplicationLoaded() {
    Track(__func__);
}

void Quillon::trackItem(Text item) {
    Track(__func__, item);
}

void Quillon::trackItemLoss(Text item, int ownedItems, QuillonItemSource source,
                            const std::optional<CustomData>& customData) {
    // The enum is scoped and needs a cast to be logged as a number, such as 3 for SoftCurrency.
    // Missing custom data is replaced by a default JsonValue, so the entry has four values either
    // way.
    Track(__func__, item, ownedItems, static_cast<int>(source), customData ? JsonValue(*customData) : JsonValue());
}

void Quillon::trackPurchase(const services::PurchaseEvent& purchase, const std::function<void(bool)>& validated) {
    // The receipt is the proof of payment, and stays out of the log.
    const CustomData product{{"productId", purchase.productId}, {"kind", static_cast<int>(purchase.kind)}};
    // Holds the second position of the entry, after the product.
    const JsonValue noOfferId;
    Track(__func__, product, noOfferId);
    // An empty std::function would throw when called, hence the test. The entry has already been
    // written when the callback runs.
    if (validated) validated(true);
}

}  // namespace tanwick::game
