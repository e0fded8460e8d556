/*
 * Maps the item catalogue to JSON and answers questions about its building limits. Each `Fields`
 * lists the members of its type and, where other code relies on it, checks them.
 * `InventorySettings::Fields` handles the items first and then goes over the finished list to see
 * that no type is missing.
 */
#include "game/progression/inventory/inventory_settings.h"

#include <algorithm>
#include <climits>

#include "engine/ui/graphics/sprite_json.h"
#include "game/foundation/identity/field_roles.h"

namespace tanwick::game {

// The argument only selects the overload. `InventorySettings::Fields` walks the same table, so a
// new type needs a row here, and with that row the catalogue must list an item for it.
std::span<const JsonName> JsonNames(InventoryItemType) {
    using enum InventoryItemType;
    // Static, because the returned span points into the array after the call ends.
    static constexpr JsonName kNames[] = {{"None", None},
                                          {"SpeedBoosterDuration", SpeedBoosterDuration},
                                          {"SpeedBoosterMultiplier", SpeedBoosterMultiplier},
                                          {"InvestorCrystalsChance", InvestorCrystalsChance},
                                          {"InvestorMoneyBonus", InvestorMoneyBonus},
                                          {"MapCoinsBonus", MapCoinsBonus},
                                          {"TradeBonus", TradeBonus},
                                          {"Saw", Saw},
                                          {"IronHammer", IronHammer},
                                          {"FishingRod", FishingRod},
                                          {"Sickle", Sickle},
                                          {"Sheep", Sheep},
                                          {"GasTank", GasTank},
                                          {"GoldenHammer", GoldenHammer},
                                          {"PottersWheel", PottersWheel},
                                          {"Corolla", Corolla},
                                          {"Monocular", Monocular},
                                          {"RacingGloves", RacingGloves},
                                          {"ConfectioneryBag", ConfectioneryBag},
                                          {"ChefsKnife", ChefsKnife},
                                          {"NecklaceBox", NecklaceBox},
                                          {"Chisel", Chisel},
                                          {"Backpack", Backpack},
                                          {"CoinWatch", CoinWatch},
                                          {"StarWatch", StarWatch}};
    return kNames;
}

void InventoryBlockLevel::Fields(JsonFields& f) {
    f.Required("inventoryLevel", inventoryLevel);
    f.Required("maxLevelUpgrades", maxLevelUpgrades);
}

// `id` is left out because the position of the row determines it.
void InventoryItemSettings::LevelSettings::Fields(JsonFields& f) {
    f.Required("bonus", bonus);
    f.Required("price", price);
    f.Required("cardCount", cardCount);
}

// Rows may stand in any order, since the scan keeps the largest limit among those already reached.
// With rows {1, 10} and {3, 25}, item level 2 allows 10, level 3 allows 25 and level 0 allows 0.
int InventoryItemSettings::GetBlockHouseLevel(int itemLevel) const {
    int allowed = 0;
    for (const InventoryBlockLevel& row : inventoryBlock) {
        if (row.inventoryLevel <= itemLevel) allowed = std::max(allowed, row.maxLevelUpgrades);
    }
    return allowed;
}

// Only rows strictly above `itemLevel` count. With rows for levels 1 and 3, level 1 gives 3 and
// level 3 gives `INT_MAX`, which a caller must test for before doing arithmetic with it.
int InventoryItemSettings::GetNextBlockItemLevel(int itemLevel) const {
    int next = INT_MAX;
    for (const InventoryBlockLevel& row : inventoryBlock) {
        if (row.inventoryLevel > itemLevel) next = std::min(next, row.inventoryLevel);
    }
    return next;
}

void InventoryItemSettings::Fields(JsonFields& f) {
    f.Required("guid", guid, InventoryTypeAttribute{});
    f.Required("icon", icon);
    f.Required("itemType", itemType);
    f.Required("title", title);
    f("description", description);
    f("applyDescription", applyDescription);
    f.Required("iconDescription", iconDescription);
    f.Required("iconForCards", iconForCards);
    f("levels", levels);
    // `InventoryItem::Row` falls back on the last row for levels past the table, so there has to
    // be one.
    f.Check(!levels.empty(), "an item needs at least one level");
    f("resourceProductionTypeBlock", resourceProductionTypeBlock);
    f("inventoryBlock", inventoryBlock);
    f.Required("itemRarity", itemRarity);

    if (!f.IsReading()) return;
    // Counts from 1, so `id - 1` is the index of the row, as in `InventoryItem::Row`.
    for (int level = 0; LevelSettings & row : levels) row.id = ++level;
}

void InventoryVisualData::Fields(JsonFields& f) {
    f.Required("itemRarity", itemRarity);
    f.Required("itemBackSprite", itemBackSprite);
}

// The pointer leads into `items` and holds only while that vector is unchanged.
const InventoryItemSettings* InventorySettings::GetByGuid(std::string_view guid) const {
    const auto found = std::ranges::find(items, guid, &InventoryItemSettings::guid);
    return found != items.end() ? &*found : nullptr;
}

void InventorySettings::Fields(JsonFields& f) {
    f("items", items);
    f("inventoryVisualData", inventoryVisualData);
    for (const JsonName& named : JsonNames(InventoryItemType{})) {
        const auto type = static_cast<InventoryItemType>(named.value);
        // More than one item of a type passes as well; a lookup by type then returns the first.
        const bool listed = std::ranges::count(items, type, &InventoryItemSettings::itemType) > 0;
        f.Check(listed || type == InventoryItemType::None, "there is no item of type " + std::string(named.name));
    }
}

}  // namespace tanwick::game
