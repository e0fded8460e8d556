#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/foundation/prefs/pref.h"

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

class InventoryCardStorage;

struct InventoryItemData {
    std::string guid;
    int level = 0;

    void Fields(JsonFields& f);
};

struct CardInventoryData {
    std::string guid;
    int amount = 0;

    void Fields(JsonFields& f);
};

struct InventorySerializationData {
    std::vector<InventoryItemData> items;
    std::vector<CardInventoryData> card;

    void Fields(JsonFields& f);
};

/// Keeps the "Inventory" record. It belongs to the player, not to a level: nothing ever resets it.
class InventoryDataLayer {
public:
    /// Leaves the preferences as they are.
    void Clear() { data = {}; }
    InventoryDataLayer& Load();
    const InventorySerializationData& GetData() const { return data; }

    /// These change the record in memory; `Serialize` stores it.
    void SetItems(std::vector<InventoryItemData> items) { data.items = std::move(items); }
    void SetCard(std::vector<CardInventoryData> cards) { data.card = std::move(cards); }
    void SetCard(const InventoryCardStorage& storage, int amount);
    void Serialize() const;

private:
    InventorySerializationData data;
    StringPref pref{"Inventory"};
};

}  // namespace tanwick::game
