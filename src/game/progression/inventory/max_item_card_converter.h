#pragma once

#include <map>
#include <string_view>

#include "engine/inject/hooks.h"
#include "game/foundation/identity/kinds.h"
#include "game/progression/chests/reward_data.h"

namespace tanwick::game {

class GlobalResourceStorage;
class InventoryFeature;

/// Says what the cards of an item at its top level are worth in crystals. It credits nothing itself.
class MaxItemCardConverter final : public IInitializable {
public:
    MaxItemCardConverter(InventoryFeature& inventoryFeature, const GlobalResourceStorage& globalResourceStorage)
        : inventoryFeature(inventoryFeature), globalResourceStorage(globalResourceStorage) {}

    void Initialize() override;

    bool IsItem(std::string_view guid) const;
    bool IsItemMaxLevel(std::string_view guid) const;
    /// Rounded up. A rarity without a rate is worth nothing.
    int CalculateCrystalsToGive(std::string_view itemGuid, int cards) const;
    /// Anything but the cards of an item at its top level comes back unchanged.
    RewardData TryConvertCardToCrystalRewardData(std::string_view guid, int amount) const;

private:
    InventoryFeature& inventoryFeature;
    const GlobalResourceStorage& globalResourceStorage;
    /// Crystals for one card.
    std::map<Rarity, float> converterMap;
};

}  // namespace tanwick::game
