/*
 * Turns cards of an item at its top level into a crystal reward, at a rate per rarity from the
 * remote configuration. `TryConvertCardToCrystalRewardData` tests the level and leaves the sum to
 * `CalculateCrystalsToGive`.
 */
#include "game/progression/inventory/max_item_card_converter.h"

#include <algorithm>

#include "game/foundation/identity/constants.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

MaxItemCardConverter::MaxItemCardConverter(InventoryFeature& inventoryFeature) : inventoryFeature(inventoryFeature) {
    Initialize();
}

void MaxItemCardConverter::Initialize() {
    const RemoteJson& rates = ZandorWrapper::ConfigManager().GetConfig().maxItemCardToCrystalExchangeRate;
    // Replaces the whole map, so a run after the constructor's own leaves no earlier rates behind.
    converterMap = rates.Read<OrderedMap<Rarity, float>>(JsonReader::Full);
}

bool MaxItemCardConverter::IsItem(std::string_view guid) const {
    return inventoryFeature.GetItemByGuid(guid) != nullptr;
}

bool MaxItemCardConverter::IsItemMaxLevel(std::string_view guid) const {
    const InventoryItem* item = inventoryFeature.GetItemByGuid(guid);
    return item && item->IsMaxLevel();
}

int MaxItemCardConverter::CalculateCrystalsToGive(std::string_view itemGuid, int cards) const {
    const InventoryItem* item = inventoryFeature.GetItemByGuid(itemGuid);
    const float* rate = item ? converterMap.Find(item->Settings().itemRarity) : nullptr;
    // Rounds up, so a rate of 0.5 turns 3 cards into 2 crystals; a negative product gives 0.
    return rate ? std::max(CeilToInt(*rate * static_cast<float>(cards)), 0) : 0;
}

RewardData MaxItemCardConverter::TryConvertCardToCrystalRewardData(std::string_view guid, int amount) const {
    // A guid that belongs to no item also counts as not at the top level.
    if (!IsItemMaxLevel(guid)) return {std::string(guid), amount};
    return {Constants::ResourceConstant::CrystalGuid, CalculateCrystalsToGive(guid, amount)};
}

}  // namespace tanwick::game
