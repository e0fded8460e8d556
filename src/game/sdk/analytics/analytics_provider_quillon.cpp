/*
 * Builds the texts and JSON fields that the header's operations send, with the cloud events going
 * out through TrackCloudEvent.
 */
#include "game/sdk/analytics/analytics_provider_quillon.h"

#include <array>
#include <cstddef>

namespace tanwick::game {

std::string AnalyticsProviderQuillon::ToJsonText(const ExtraData& extraData) {
    return JsonValue(extraData).Text();
}

std::string AnalyticsProviderQuillon::LevelTag(Text levelType, Text levelName) {
    return fmt::format("{}_{}", levelType, levelName);
}

std::string AnalyticsProviderQuillon::JsonOrEmpty(const std::optional<ExtraData>& extraData) {
    return extraData ? ToJsonText(*extraData) : "";
}

JsonValue::Member AnalyticsProviderQuillon::TypeField(CloudPlatformType platformType) {
    // The order follows CloudPlatformType, so FB, value 2, gives "fb"; at() throws
    // std::out_of_range beyond the table.
    constexpr std::array kNames{"gpgs", "gc", "fb", "device"};
    return {"type", kNames.at(static_cast<std::size_t>(platformType))};
}

JsonValue::Member AnalyticsProviderQuillon::ResultField(CloudResult result) {
    return {"result", result == CloudResult::Local ? "local" : "server"};
}

JsonValue::Member AnalyticsProviderQuillon::IdField(std::optional<Text> userId) {
    // The field is present even without a user, so the event keeps its shape.
    return {"qlv_id", userId ? JsonValue(*userId) : JsonValue()};
}

void AnalyticsProviderQuillon::TrackCloudEvent(Text eventName, ExtraData fields, Text error) {
    // Appended last, and only for a failure; success is reported by its absence.
    if (!error.empty()) fields.push_back({"error", error});
    Quillon::trackEvent(eventName, ToJsonText(fields));
}

}  // namespace tanwick::game
