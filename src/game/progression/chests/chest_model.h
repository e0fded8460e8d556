#pragma once

#include <string>
#include <vector>

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

/// Cards of one item, or stars.
struct ChestItem {
    /// A readable id in the configuration, and a GUID once the model has loaded it.
    std::string id;
    int amount = 0;

    void Fields(JsonFields& f);
};

/// One pack: what one chest holds, in the order in which it is shown.
struct ChestItems {
    std::vector<ChestItem> loot;

    void Fields(JsonFields& f);
};

struct ChestData {
    std::string id;
    std::vector<ChestItems> packs;

    void Fields(JsonFields& f);
};

/// Nothing in a chest is left to chance: each kind hands out the next pack of its list. The places in the two lists
/// are kept for the whole installation, and a pack counts as handed out as soon as it is asked for.
class ChestModel {
public:
    /// The first common packs are a beginner's, and come only once.
    static constexpr int kStarterPacks = 13;

    ChestModel();

    const ChestItems& GetCommonPack();
    const ChestItems& GetEpicPack();
    /// Answers the place in that list, and moves it on.
    static int GetIndexChest(bool isEpic);

private:
    static void ConvertChestId(ChestData& chests);

    ChestData commonChests;
    ChestData epicChests;
};

}  // namespace tanwick::game
