/*
 * Changes an item's level or a card count first and raises the events afterwards, so listeners see
 * the new state. Bonus and prices by level are read through `Row`.
 */
#include "game/progression/inventory/inventory_item.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/core/numbers.h"

namespace tanwick::game {

InventoryItem::InventoryItem(const InventoryItemSettings& settings, int level)
    : settings(settings), level(std::clamp(level, 0, MaxLevel())) {}

int InventoryItem::CurrentBonus() const {
    // Level 0 has no row: `Row(0)` would index -1.
    return Exists() ? Row(level).bonus : 0;
}

std::string InventoryItem::GetBonusText(int bonus) const {
    if (IsPercentBonusItem()) return std::to_string(bonus) + "%";
    return "x" + TrimmedText(1.f + static_cast<float>(bonus) * 0.01f, 2);
}

void InventoryItem::LevelUp() {
    const bool existed = Exists();
    ++level;
    if (existed) {
        OnUpgradeOnly.Raise();
    } else {
        OnExistsOnlyChanged.Raise(*this);
    }
    OnUpgradeOrExistsChanged.Raise();
}

void InventoryItem::RemoveFromInventory() {
    level = 0;
    OnExistsOnlyChanged.Raise(*this);
    OnUpgradeOrExistsChanged.Raise();
}

// Level 1 is at index 0. Levels past the top share the last row: with five levels, `Row(6)` reads
// index 4.
const InventoryItemSettings::LevelSettings& InventoryItem::Row(int ofLevel) const {
    return settings.levels[std::min(ofLevel, MaxLevel()) - 1];
}

void InventoryCardStorage::Accrue(int count) {
    amount = SaturatingAdd(amount, count);
    AddedOrRemoved.Raise(*this, amount);
    // `amount` is read again, since a listener of `AddedOrRemoved` may have withdrawn: the first
    // card of a locked item arrives there as 1 and here as 0.
    Added.Raise(*this, amount);
}

void InventoryCardStorage::Withdraw(int count) {
    amount = SaturatingSubtract(amount, count);
    AddedOrRemoved.Raise(*this, amount);
}

}  // namespace tanwick::game
