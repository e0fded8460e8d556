#pragma once

#include <utility>

#include "game/economy/storage/resource_storage.h"

namespace tanwick::game {

/// Holds the player's coins, crystals and stars. All three are null until the map is composed.
class UserResourceStorage {
public:
    void Init(StoragePtr coins, StoragePtr crystals, StoragePtr stars) {
        SetMoney(std::move(coins));
        SetKeys(std::move(crystals));
        SetStar(std::move(stars));
    }

    const StoragePtr& Money() const { return money; }
    void SetMoney(StoragePtr storage) { money = std::move(storage); }
    /// The crystals.
    const StoragePtr& Keys() const { return keys; }
    void SetKeys(StoragePtr storage) { keys = std::move(storage); }
    const StoragePtr& Star() const { return star; }
    void SetStar(StoragePtr storage) { star = std::move(storage); }

private:
    StoragePtr money;
    StoragePtr keys;
    StoragePtr star;
};

}  // namespace tanwick::game
