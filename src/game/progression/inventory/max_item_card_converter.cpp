#include "game/progression/inventory/max_item_card_converter.h"

#include <cmath>
#include <string>

#include "engine/core/numbers.h"
#include "engine/core/ordered_map.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

void MaxItemCardConverter::Initialize() {
    const RemoteJson& rates = ZandorWrapper::ConfigManager().GetConfig().maxItemCardToCrystalExchangeRate;
    converterMap.clear();
    for (const auto& [rarity, rate] : rates.Read<OrderedMap<Rarity, float>>(JsonReader::Full)) {
        converterMap[rarity] = rate;
    }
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
    const auto rate = converterMap.find(item ? item->Settings().itemRarity : Rarity::None);
    return rate == converterMap.end() ? 0 : ToInt(std::ceil(rate->second * static_cast<float>(cards)));
}

RewardData MaxItemCardConverter::TryConvertCardToCrystalRewardData(std::string_view guid, int amount) const {
    if (!IsItemMaxLevel(guid)) return {std::string(guid), amount};
    return {globalResourceStorage.Keys().Resource(), CalculateCrystalsToGive(guid, amount)};
}

}  // namespace tanwick::game
