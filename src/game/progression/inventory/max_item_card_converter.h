#pragma once

#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/inject/hooks.h"
#include "game/foundation/identity/kinds.h"
#include "game/progression/reward_data.h"

namespace tanwick::game {

class InventoryFeature;

/// Works out the crystals that stand in for cards of an item at its top level. It credits nothing.
class MaxItemCardConverter final : public IInitializable {
public:
    /// Reads the rates at once, since a purchase may be granted before the container initialises anything.
    explicit MaxItemCardConverter(InventoryFeature& inventoryFeature);

    void Initialize() override;

    bool IsItem(std::string_view guid) const;
    bool IsItemMaxLevel(std::string_view guid) const;
    /// A rarity without a rate gives nothing.
    int CalculateCrystalsToGive(std::string_view itemGuid, int cards) const;
    /// Anything but the cards of an item at its top level passes unchanged.
    RewardData TryConvertCardToCrystalRewardData(std::string_view guid, int amount) const;

private:
    InventoryFeature& inventoryFeature;
    OrderedMap<Rarity, float> converterMap;
};

}  // namespace tanwick::game
