#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "game/foundation/lifecycle.h"
#include "game/progression/upgrades/level_upgrade_item.h"

namespace tanwick::game {

class GameLevelService;
class LevelUpgradesDataLayer;
class Map;
class UserResourceStorage;

/// The current level's upgrades: which there are, which are bought, and what they give.
class LevelUpgradesService final : public IManuallyInitializable {
public:
    /// After the map is composed, since restoring a speed upgrade needs the mines and factories.
    void Initialize() override;

    int LevelSoftUpgradesCount() const { return static_cast<int>(currentLevelItems.size()); }
    int CountLevelSoftUpgradesBy(const std::function<bool(const LevelUpgradeItem&)>& predicate) const;
    int BoughtCount() const { return static_cast<int>(bought.size()); }
    /// In the order of the configuration.
    std::vector<const LevelUpgradeItem*> GetNotBoughtUpgrades() const;
    /// Asks for more coins than the price, not just as many.
    bool CanAnyUpgradeBeBought() const;

    bool IsBought(const LevelUpgradeItem& item) const;
    void SetBought(const LevelUpgradeItem& item, bool serialize = true);
    /// Carries out the effects that happen once. The others are summed when they are asked for.
    void Apply(const LevelUpgradeItem& item);

    /// All in percent.
    int GetTradeBonusAll() const { return SumBought(UpgradeType::TradeBonusAll); }
    int GetTradeBonusForResource(std::string_view resourceGuid) const;
    int GetMapCoinsBonus() const { return SumBought(UpgradeType::MapCoin); }
    int InvestorBonus() const { return investorBonus; }
    void SetInvestorBonus(int bonus) { investorBonus = bonus; }

    Event<const LevelUpgradeItem&> OnBought;  ///< Also for each upgrade restored at the start.

private:
    void Restore(int id);
    void SpeedUpProduction(const LevelUpgradeItem& item);
    int SumBought(UpgradeType type) const;

    Inject<Map> map;
    Inject<LevelUpgradesDataLayer> dataLayer;
    Inject<GameLevelService> gameLevelService;
    Inject<UserResourceStorage> userResourceStorage;

    std::vector<LevelUpgradeItem> currentLevelItems;
    std::vector<const LevelUpgradeItem*> bought;
    int investorBonus = 0;
};

}  // namespace tanwick::game
