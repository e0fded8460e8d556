#pragma once

#include <string>
#include <vector>

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

struct ChestItem {
    void Fields(JsonFields& f);

    /// A readable id in the configuration, a GUID once it is loaded.
    std::string id;
    int amount = 0;
};

/// One pack, in the order in which it is shown.
struct ChestItems {
    void Fields(JsonFields& f);

    std::vector<ChestItem> loot;
};

struct ChestData {
    void Fields(JsonFields& f);

    std::string id;
    std::vector<ChestItems> packs;
};

/// Chests roll nothing: each hands out the next pack of a configured list, and the place in it is saved.
class ChestModel {
public:
    /// The common packs that start a player off, and are left out when the list comes round again.
    static constexpr int kStarterPacks = 13;

    ChestModel();

    const ChestItems& GetCommonPack();
    const ChestItems& GetEpicPack();

private:
    /// Answers the position and moves it on.
    static int GetIndexChest(bool isEpic);

    ChestData commonChests;
    ChestData epicChests;
};

}  // namespace tanwick::game
