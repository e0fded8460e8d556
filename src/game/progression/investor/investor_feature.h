#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/foundation/identity/price_award.h"
#include "game/foundation/lifecycle.h"

namespace tanwick::game {

class GlobalResourceStorage;
class GPMService;
class GuideManager;
class InventoryFeature;

struct InvestorRewardInfo {
    void Fields(JsonFields& f);

    /// The readable id of a currency.
    std::string rewardType;
    /// Minutes of income for coins, the amount for crystals, item prices for stars.
    float value = 0;
    /// Otherwise it is claimed for `crystalPrice`.
    bool isForAds = false;
    int crystalPrice = 0;
};

/// Times are in seconds.
struct InvestorInfo {
    void Fields(JsonFields& f);

    bool isInvestorDeactivatedOnClick = false;
    float investorLifetime = 60;
    float investorInterval = 120;
    float crystalDropChance = 0.02f;
    int minCrystalAmount = 1;
    int maxCrystalAmount = 4;
    std::vector<InvestorRewardInfo> rewardInfo;
};

/// A visitor who comes at intervals while income flows, and offers the next reward of a rotation for a short time.
/// Nothing of it is saved.
class InvestorFeature final : public IRuntimeGameplayFeature {
public:
    InvestorFeature(InventoryFeature& inventoryFeature, const GPMService& gpmService, const GuideManager& guideManager,
                    GlobalResourceStorage& globalResourceStorage)
        : inventoryFeature(inventoryFeature),
          gpmService(gpmService),
          guideManager(guideManager),
          globalResourceStorage(globalResourceStorage) {}

    bool CanBeEnabled() const override { return true; }
    void Initialize() override;
    void Tick() override;
    void Dispose() override {}

    bool IsActive() const { return currentRewardInfo != nullptr; }
    float RemainingLife() const { return remainingLife; }
    float TotalLifetime() const { return investorInfo.investorLifetime; }
    bool IsInvestorDeactivatedOnClick() const { return investorInfo.isInvestorDeactivatedOnClick; }
    /// The visit's time stands still meanwhile.
    void SetIsPopupOnScreen(bool value) { isPopupOnScreen = value; }

    /// Null between visits.
    const InvestorRewardInfo* CurrentRewardInfo() const { return currentRewardInfo; }
    const std::vector<PriceAward>& ActiveRewards() const { return activeRewards; }
    /// What the two items have added: a fraction of the coins, and a number of crystals.
    float ActiveCoinBonus() const { return activeCoinBonus; }
    int ActiveCrystalBonus() const { return activeCrystalBonus; }
    bool CanBeClaimedWithCrystals() const;

    /// Pays the visit out and ends it. Between visits it does nothing.
    void ClaimActiveRewards();
    void Deactivate();

    /// After every arrival and departure.
    Event<> ActiveChanged;

private:
    void ProcessActive();
    void TryActivate();
    void ActivateRewards();
    PriceAward CalculateReward(const InvestorRewardInfo& entry);
    int HighestCommonItemPrice() const;
    void TryAddBonusCrystals();

    InventoryFeature& inventoryFeature;
    const GPMService& gpmService;
    const GuideManager& guideManager;
    GlobalResourceStorage& globalResourceStorage;

    InvestorInfo investorInfo;
    const InvestorRewardInfo* currentRewardInfo = nullptr;
    std::vector<PriceAward> activeRewards;
    float activeCoinBonus = 0;
    int activeCrystalBonus = 0;
    float remainingLife = 0;
    bool isPopupOnScreen = false;
    double lastDeactivatedTime = 0;
    std::size_t rewardIndex = 0;
};

}  // namespace tanwick::game
