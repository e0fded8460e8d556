/*
 * Runs the investor's visits from `Tick`. A visit waits for its interval, for income and for a
 * finished guide, brings the next reward in turn, and ends when its life runs out or it is
 * claimed. `ActivateRewards` fills `currentRewardInfo` and `activeRewards` and `Deactivate`
 * empties them, so they belong to one visit. `ActiveChanged` is raised after the state has been
 * updated, at the start and at the end.
 */
#include "game/progression/investor/investor_feature.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/economy/income/gpm_service.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/guides/guide_manager.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

using namespace Constants::ResourceConstant;

// Turns percent into a fraction: 5 becomes 0.05. A missing item counts as no bonus, as does one
// not owned.
float BonusOf(const InventoryItem* item) {
    return item ? static_cast<float>(item->CurrentBonus()) * 0.01f : 0;
}

}  // namespace

void InvestorRewardInfo::Fields(JsonFields& f) {
    f("rewardType", rewardType)("value", value)("isForAds", isForAds)("crystalPrice", crystalPrice);
}

void InvestorInfo::Fields(JsonFields& f) {
    f("isInvestorDeactivatedOnClick", isInvestorDeactivatedOnClick);
    f("investorLifetime", investorLifetime)("investorInterval", investorInterval);
    f("crystalDropChance", crystalDropChance)("minCrystalAmount", minCrystalAmount)("maxCrystalAmount",
                                                                                    maxCrystalAmount);
    f("rewardInfo", rewardInfo);
    // `ActivateRewards` indexes this list and takes a remainder by its size.
    f.Check(!rewardInfo.empty(), "expected at least one reward");
}

void InvestorFeature::Initialize() {
    // Not to be repeated during a visit, since `currentRewardInfo` points into the list replaced
    // here.
    investorInfo = ZandorWrapper::ConfigManager().GetConfig().investorInfoJson.Read<InvestorInfo>(JsonReader::Full);
}

// Ageing comes before activation, so a new visit keeps its full life until the next tick.
void InvestorFeature::Tick() {
    ProcessActive();
    TryActivate();
}

bool InvestorFeature::CanBeClaimedWithCrystals() const {
    return IsActive() && globalResourceStorage.Keys().Count() >= currentRewardInfo->crystalPrice;
}

void InvestorFeature::ClaimActiveRewards() {
    if (!IsActive()) return;
    if (!currentRewardInfo->isForAds) {
        globalResourceStorage.Withdraw(PriceAward{CrystalGuid, currentRewardInfo->crystalPrice}, "investor_claim");
    }
    // Must precede `Deactivate`, which clears `activeRewards`.
    globalResourceStorage.Accrue(activeRewards, Constants::AnalyticConstant::Income::INVESTOR);
    Deactivate();
}

void InvestorFeature::Deactivate() {
    // A repeated call must not restart the interval or tell listeners of the end twice.
    if (!IsActive()) return;
    lastDeactivatedTime = Time::Now();
    currentRewardInfo = nullptr;
    activeRewards.clear();
    activeCoinBonus = 0;
    activeCrystalBonus = 0;
    ActiveChanged.Raise();
}

void InvestorFeature::ProcessActive() {
    // The clock stands still while the popup is on the screen, so the visit cannot run out under
    // it.
    if (!IsActive() || isPopupOnScreen) return;
    remainingLife -= Time::Delta();
    if (remainingLife < 0) Deactivate();
}

void InvestorFeature::TryActivate() {
    if (IsActive() || Time::Now() <= lastDeactivatedTime + investorInfo.investorInterval) return;
    if (gpmService.GPM() == 0) {
        // Without income a whole new interval has to pass before the next try. An unfinished guide
        // leaves the time alone, so that case is tried again on the next tick.
        lastDeactivatedTime = Time::Now();
    } else if (guideManager.IsGuideComplete(GuidesType::InventoryGuide)) {
        remainingLife = investorInfo.investorLifetime;
        ActivateRewards();
        ActiveChanged.Raise();
    }
}

void InvestorFeature::ActivateRewards() {
    currentRewardInfo = &investorInfo.rewardInfo[rewardIndex];
    activeRewards.push_back(CalculateReward(*currentRewardInfo));
    TryAddBonusCrystals();
    // With three entries the index runs 0, 1, 2, 0.
    rewardIndex = (rewardIndex + 1) % investorInfo.rewardInfo.size();
}

PriceAward InvestorFeature::CalculateReward(const InvestorRewardInfo& entry) {
    const std::string guid(IdToGuidConverter::GetGuid(entry.rewardType));
    if (guid == CoinGuid) {
        const int base = RoundToInt(entry.value * static_cast<float>(gpmService.GPM()));
        activeCoinBonus = BonusOf(inventoryFeature.GetItem(InventoryItemType::InvestorMoneyBonus));
        // A value of 3 at a GPM of 100 gives a base of 300, and a bonus of 5% makes it 315.
        return {guid, RoundToInt((1 + activeCoinBonus) * static_cast<float>(base))};
    }
    if (guid == CrystalGuid) return {guid, RoundToInt(entry.value)};
    if (guid == StarGuid) return {guid, RoundToInt(entry.value * static_cast<float>(HighestCommonItemPrice()))};
    return {};
}

// Locked items count too, at the price of level 1, and an item at its top level counts with the
// price of its last step. Without common items the result is 0.
int InvestorFeature::HighestCommonItemPrice() const {
    int highest = 0;
    for (const InventoryItem& item : inventoryFeature.Items()) {
        if (item.Settings().itemRarity == Rarity::Common) highest = std::max(highest, item.LevelUpPrice().amount);
    }
    return highest;
}

void InvestorFeature::TryAddBonusCrystals() {
    const float chance =
        investorInfo.crystalDropChance + BonusOf(inventoryFeature.GetItem(InventoryItemType::InvestorCrystalsChance));
    // The chances add up as fractions: 0.1 from the settings and an item bonus of 5% make 0.15.
    if (Random::Shared().Value() > chance) return;

    activeCrystalBonus = RoundToInt(Random::Shared().Range(static_cast<float>(investorInfo.minCrystalAmount),
                                                           static_cast<float>(investorInfo.maxCrystalAmount)));
    // Crystals stay in one entry: a reward of 10 with a bonus of 4 becomes 14, while
    // `activeCrystalBonus` still says 4.
    const auto crystals = std::ranges::find(activeRewards, CrystalGuid, &PriceAward::currency);
    if (crystals == activeRewards.end()) {
        activeRewards.push_back({CrystalGuid, activeCrystalBonus});
    } else {
        crystals->amount = SaturatingAdd(crystals->amount, activeCrystalBonus);
    }
}

}  // namespace tanwick::game
