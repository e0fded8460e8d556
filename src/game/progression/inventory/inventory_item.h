#pragma once

#include <string>
#include <utility>

#include "engine/core/event.h"
#include "game/progression/inventory/inventory_settings.h"

namespace tanwick::game {

/// One item of the inventory. At level 0 the player does not own it.
class InventoryItem {
public:
    /// A level outside the item's table becomes the nearest one in it.
    InventoryItem(const InventoryItemSettings& settings, int level);

    const InventoryItemSettings& Settings() const { return settings; }
    int Level() const { return level; }
    int MaxLevel() const { return static_cast<int>(settings.levels.size()); }
    bool Exists() const { return level > 0; }
    bool IsMaxLevel() const { return level >= MaxLevel(); }

    /// In percent; 0 while the item is not owned.
    int CurrentBonus() const;
    /// What the next level costs. At the top level, what that one cost.
    const PriceAward& LevelUpPrice() const { return Row(level + 1).price; }
    int CardLevelUpPrice() const { return Row(level + 1).cardCount; }

    /// Whether a bonus is shown as "5%" instead of "x1.05".
    bool IsPercentBonusItem() const { return settings.itemType == InventoryItemType::InvestorCrystalsChance; }
    std::string GetBonusText(int bonus) const;

    /// Checks nothing and charges nothing: the caller pays first.
    void LevelUp();
    /// The cards stay.
    void RemoveFromInventory();

    Event<> OnUpgradeOrExistsChanged;           ///< After either of the other two.
    Event<InventoryItem&> OnExistsOnlyChanged;  ///< Unlocked or removed.
    Event<> OnUpgradeOnly;                      ///< An owned item gained a level.

private:
    const InventoryItemSettings::LevelSettings& Row(int ofLevel) const;

    const InventoryItemSettings& settings;
    int level;
};

/// The cards of one item.
class InventoryCardStorage {
public:
    InventoryCardStorage(std::string guid, int amount) : guid(std::move(guid)), amount(amount) {}

    /// The item's.
    const std::string& Guid() const { return guid; }
    int Amount() const { return amount; }
    bool Exists() const { return amount > 0; }

    void Accrue(int count);
    /// The caller checks first that there are enough.
    void Withdraw(int count);

    /// Both carry the new amount.
    Event<InventoryCardStorage&, int> AddedOrRemoved;
    Event<InventoryCardStorage&, int> Added;

private:
    std::string guid;
    int amount;
};

}  // namespace tanwick::game
