/*
 * A provider whose operations accept their arguments and do nothing, so code that reports
 * analytics can run without sending events. It has the same two bases as AnalyticsProviderQuillon,
 * a Component to sit on a scene object and IAnalyticsProvider to receive the manager's calls, so
 * one can stand in for the other. It holds no state, and its calls may come in any order and
 * number.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/sdk/analytics/analytics.h"

namespace tanwick::game {

/// Drops everything.
class AnalyticsProviderMock final : public Component, public IAnalyticsProvider {
public:
    static constexpr Text TAG = "[MOCK]::";

    // Parameters stay unnamed in the whole class because no body reads them; named ones could
    // bring unused-parameter warnings.
    void TrackRewardedOffer(Text) override {}
    void TrackLevelStarted(int) override {}
    void TrackLevelStarted(int, Text) override {}
    // The named values are not turned into JSON, so running with this provider does not exercise
    // that conversion.
    void TrackLevelStarted(int, Text, const ExtraData&) override {}

    // Each overload of the interface needs its own empty body: one that is left out stays pure
    // virtual, and the class can no longer be created. The override keyword turns a signature that
    // has drifted from the interface into a compile error.
    void TrackEvent(Text, Text) override {}
    void TrackEvent(Text, Text, Text) override {}
    void TrackEvent(Text, int, int, Text) override {}
    void TrackTagEvent(Text, Text, int, int, Text, Text) override {}
    void TrackEvent(Text, Text, int, int, const ExtraData&) override {}
    void TrackEvent(Text, int, int, Text, Text) override {}

    void TrackLevelCompleted(int) override {}
    void TrackLevelCompleted(int, Text) override {}
    void TrackLevelCompleted(int, Text, const ExtraData&) override {}
    void TrackLevelFailed(int) override {}
    void TrackLevelFailed(int, Text) override {}
    void TrackLevelFailed(int, Text, const ExtraData&) override {}

    void TrackLevelExtraStarted(Text, int) override {}
    void TrackLevelExtraStarted(Text, int, Text, const ExtraData&) override {}
    void TrackLevelExtraCompleted(Text, int) override {}
    void TrackLevelExtraCompleted(Text, int, Text, const ExtraData&) override {}
    void TrackLevelExtraFailed(Text, int) override {}
    void TrackLevelExtraFailed(Text, int, Text, const ExtraData&) override {}

    void TrackChunkStarted(Text, int) override {}
    void TrackChunkStarted(Text, int, const ExtraData&) override {}
    void TrackChunkCompleted() override {}
    void TrackChunkCompleted(const ExtraData&) override {}
    void TrackChunkFailed() override {}
    void TrackChunkFailed(const ExtraData&) override {}

    void TrackTutorialCompleted() override {}
    void TrackTutorialStep(Text, int) override {}

    void TrackItem(Text) override {}
    // The source is not examined, so a number outside GameItemSourceType passes without an
    // exception.
    void TrackItem(Text, GameItemSourceType, int, const std::optional<ExtraData>&) override {}
    void TrackItemLoss(Text) override {}
    void TrackItemLoss(Text, GameItemSourceType, int, const std::optional<ExtraData>&) override {}
    void TrackItemMerge(Text, int, int, const ExtraData&) override {}
    void TrackItemEquip(Text, int, const ExtraData&) override {}
    void TrackItemUnequip(Text, int, const ExtraData&) override {}

    void TrackSoftIncome(int, int) override {}
    void TrackSoftIncome(Text, Text, int, int) override {}
    void TrackSoftOutcome(int, int) override {}
    void TrackSoftOutcome(Text, Text, int, int) override {}
    void TrackHardIncome(int, int) override {}
    void TrackHardIncome(Text, Text, int, int) override {}
    void TrackHardOutcome(int, int) override {}
    void TrackHardOutcome(Text, Text, int, int) override {}

    void TrackBattlePassUnlocked(Text) override {}
    void TrackBattlePassProgress(Text, Text, int, int) override {}
    void TrackBattlePassRewardTaken(Text, Text, int, int) override {}
    void TrackBattlePassFinished(Text, int, int) override {}
    void TrackBattlePassStarted(Text, int) override {}
    void TrackBattlePassFailed(Text, int) override {}
    void TrackBattlePassUpgrade(Text, int, int) override {}
    void TrackBattlePassScrolled(Text, int, int) override {}
    void TrackBattlePassFirstShow(Text, int, int) override {}
    void TrackBattlePassClick(Text, int, int) override {}

    void TrackScreen(Text) override {}
    void TrackClick(Text, Text) override {}
    // amount and total are not compared, so there is no second event here for a loss of lives.
    void TrackLivesOutcome(int, int, Text) override {}
    void TrackLivesIncome(int, int, Text) override {}
    void TrackApplicationLoaded() override {}
    void TrackPurchase(const services::PurchaseEvent&) override {}

    void TrackOfferList(const std::vector<std::string>&) override {}
    void TrackOfferAvailable(Text, int) override {}
    void TrackOfferUnavailable(Text) override {}
    void TrackOfferShown(Text, Text, int) override {}
    void TrackOfferClosed(Text, Text, int) override {}
    void TrackOfferPurchaseAttempt(Text, Text, int) override {}
    void TrackOfferPurchaseSuccess(Text, Text, int) override {}
    void TrackOfferPurchaseFailed(Text, Text, int) override {}

    // No name is looked up for the platform, so a value outside CloudPlatformType does not throw
    // as it does in AnalyticsProviderQuillon.
    void TrackPlatformAuth(CloudPlatformType, Text) override {}
    // The id is not kept here. AnalyticsManager stores it before making this call, so its UserId
    // works the same with this provider.
    void TrackCloudAuth(CloudPlatformType, Text, Text) override {}
    void TrackCloudSelectProgress(CloudResult, std::optional<Text>, Text) override {}
    void TrackCloudStorageReadError(std::optional<Text>, Text) override {}
    void TrackCloudStorageWriteError(std::optional<Text>, Text) override {}
    void TrackCloudPlatformLink(CloudPlatformType, std::optional<Text>, Text) override {}
};

}  // namespace tanwick::game
