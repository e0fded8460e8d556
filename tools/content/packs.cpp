/*
 * Makes the packs of both chests from a recipe and a seed and writes them as JSON assets. A chest
 * opens with packs written by hand; PackSizes shares out the item entries over the rest, and
 * MakePack fills these in order, with more items to choose from and more cards as the list goes
 * on. The lowest and highest totals are then counted from the finished packs and stored in the
 * card settings, so they match what the packs hold. Each chest draws from one sequence, so a
 * change to one step alters the packs after it.
 */
#include "content/packs.h"

#include <algorithm>
#include <array>
#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/settings/card_settings.h"
#include "game/foundation/settings/settings.h"
#include "game/progression/chests/chest_model.h"
#include "game/progression/inventory/inventory_settings.h"

namespace tanwick::content {
namespace {

using namespace game;

constexpr int kPackCount = 200;
constexpr char kStars[] = "resource_stars";

/// In the order in which the campaign needs them.
constexpr std::array kItems{"item_saw",           "item_iron_hammer",   "item_remote_controller",
                            "item_fishing_rod",   "item_sickle",        "item_money_box",
                            "item_sheep",         "item_chisel",        "item_tv",
                            "item_gas_tank",      "item_racing_gloves", "item_backpack",
                            "item_golden_hammer", "item_investor_tool", "item_potters_wheel",
                            "item_chefs_knife",   "item_corolla",       "item_confectionery_package",
                            "item_monocular",     "item_necklace_box",  "item_investor_bag"};
constexpr int kItemsAtFirst = 4;

struct Recipe {
    const char* id;
    std::uint64_t seed;
    std::vector<ChestItems> firstPacks;
    int fewestItems;
    int mostItems;
    int itemEntries;
    CountElements stars;
    /// The most cards in one entry of the last pack, by rarity; the first pack gives a quarter of that.
    std::array<int, 3> mostCards;
    /// Another item joins after so many packs.
    int packsToAnItem;
    /// Each is in one pack only.
    std::vector<std::pair<int, const char*>> legendaries;
};

// The id has to be that of an item in the inventory settings. Callers keep `kStars` away from
// here.
Rarity RarityOf(const std::string& id) {
    const auto& items = Settings<InventorySettings>().items;
    return std::ranges::find(items, IdToGuidConverter::GetGuid(id), &InventoryItemSettings::guid)->itemRarity;
}

std::vector<int> PackSizes(const Recipe& recipe, Random& random) {
    std::vector<int> sizes(kPackCount, recipe.fewestItems);
    const auto given = static_cast<int>(recipe.firstPacks.size());
    // The last entry of a pack written by hand is its stars, which do not count as an item.
    for (int i = 0; i < given; ++i) sizes[i] = static_cast<int>(recipe.firstPacks[i].loot.size()) - 1;
    int missing = recipe.itemEntries;
    for (const int size : sizes) missing -= size;
    // Ends only if the packs can hold that many entries. In the common chest, 7 are given and 197
    // packs start with 2 each, which makes 401 of 500; the missing 99 find space for 394.
    while (missing > 0) {
        int& size = sizes[random.Range(given, kPackCount)];
        if (size < recipe.mostItems) ++size, --missing;
    }
    return sizes;
}

ChestItems MakePack(const Recipe& recipe, int index, int size, Random& random) {
    // Items join in the order of `kItems`. With one for every 3 packs, the pack at index 10
    // chooses from 4 + 3 = 7.
    const int known = std::min(kItemsAtFirst + index / recipe.packsToAnItem, static_cast<int>(kItems.size()));
    // The second condition fails once the list of items has run out, so later packs bring nothing
    // new. At index 9, with 3 packs to an item, the new one is the seventh.
    const bool bringsNewItem =
        index % recipe.packsToAnItem == 0 && known == kItemsAtFirst + index / recipe.packsToAnItem;
    ChestItems pack;
    while (std::ssize(pack.loot) < size) {
        const std::string id = kItems.at(pack.loot.empty() && bringsNewItem ? known - 1 : random.Range(0, known));
        const auto rarity = static_cast<int>(RarityOf(id));
        // Rarity 0 always passes, 1 passes one time in 2 and 2 one time in 5. A new item skips
        // this test and uses up no draw for it.
        const bool passedOver = !(pack.loot.empty() && bringsNewItem) && random.Range(0, 1 + rarity * rarity) != 0;
        // Every pack holds common cards: its second entry.
        if (passedOver || (pack.loot.size() == 1 && rarity != 0) ||
            std::ranges::count(pack.loot, id, &ChestItem::id) > 0)
            continue;
        // The share grows from about a quarter to the whole: at index 99 a most of 99 gives 99 *
        // 500 / 800 = 61, and at index 199 it gives 99.
        const int most = recipe.mostCards.at(rarity) * (kPackCount + 3 * (index + 1)) / (4 * kPackCount);
        // The last pack takes `most` outright. Others draw from a quarter of it upwards, so 61
        // gives 15 to 61, and small amounts are raised to 1.
        pack.loot.push_back({id, std::max(index == kPackCount - 1 ? most : random.Range(most / 4, most + 1), 1)});
    }
    for (const auto& [place, id] : recipe.legendaries) {
        // Takes the place of the last item drawn, so the pack keeps its size. This has to come
        // before the sorting and the stars, while that item is still at the back.
        if (place == index) pack.loot.back() = {id, 1};
    }
    // The stars are added after this, which keeps them last and out of RarityOf.
    std::ranges::sort(pack.loot, {}, [](const ChestItem& entry) { return std::pair(RarityOf(entry.id), entry.id); });

    const auto [least, most] = recipe.stars;
    // The packs at index 100 and 199 get the two ends of the range, so both are sure to occur.
    const int stars = index == kPackCount / 2 ? least : index == kPackCount - 1 ? most : random.Range(least, most + 1);
    pack.loot.push_back({kStars, stars});
    return pack;
}

ChestData MakeChest(const Recipe& recipe) {
    Random random(recipe.seed);
    const std::vector<int> sizes = PackSizes(recipe, random);
    ChestData chest{recipe.id, recipe.firstPacks};
    // Starts behind the packs written by hand, so `i` is the pack's place in both the chest and
    // `sizes`.
    for (auto i = static_cast<int>(chest.packs.size()); i < kPackCount; ++i) {
        chest.packs.push_back(MakePack(recipe, i, sizes[i], random));
    }
    return chest;
}

FillingChest RangesOf(const ChestData& chest) {
    std::array<CountElements, 5> ranges;
    // Starts beyond both ends, so the first pack sets them. A pack without cards of some rarity
    // counts as 0 there.
    ranges.fill({INT_MAX, 0});
    for (const ChestItems& pack : chest.packs) {
        std::array<int, 5> sums{};
        for (const ChestItem& entry : pack.loot) {
            // The fifth place is for the stars; the others go by rarity.
            sums.at(entry.id == kStars ? 4 : static_cast<int>(RarityOf(entry.id))) += entry.amount;
        }
        for (std::size_t i = 0; i < sums.size(); ++i) {
            ranges[i] = {std::min(ranges[i].minimumElements, sums[i]), std::max(ranges[i].maximumElements, sums[i])};
        }
    }
    return {ranges[0], ranges[1], ranges[2], ranges[3], ranges[4]};
}

void Write(std::string_view asset, const std::string& text) {
    // The flush is part of the test, so a failure that shows only when the text leaves the buffer
    // is reported too.
    if (!(std::ofstream(Resources::FileOf(asset)) << text << std::flush))
        throw AssetError(asset, "it cannot be written");
}

/// One pack to a line.
std::string TextOf(const ChestData& chest) {
    std::string text = fmt::format("{{\"id\": \"{}\", \"packs\": [", chest.id);
    for (const ChestItems& pack : chest.packs)
        text += (&pack == chest.packs.data() ? "\n  " : ",\n  ") + Json::AsJson(pack);
    return text + "\n]}\n";
}

}  // namespace

void WriteChestPacks() {
    const ChestData common = MakeChest({
        .id = "commonChest",
        .seed = 1,
        .firstPacks = {{{{"item_saw", 2}, {"item_remote_controller", 1}, {kStars, 148}}},
                       {{{"item_saw", 2}, {"item_iron_hammer", 2}, {"item_backpack", 1}, {kStars, 123}}},
                       {{{"item_iron_hammer", 10}, {"item_fishing_rod", 2}, {kStars, 206}}}},
        .fewestItems = 2,
        .mostItems = 4,
        .itemEntries = 500,
        .stars = {100, 239},
        .mostCards = {99, 20, 4},
        .packsToAnItem = 3,
    });
    // With a new item in every pack, the list of 21 runs out at index 17. Packs have at least 3
    // items here, so a legendary replaces neither the new item nor the common cards in second
    // place.
    const ChestData epic = MakeChest({
        .id = "epicChest",
        .seed = 2,
        .firstPacks = {{{{"item_fishing_rod", 30},
                         {"item_iron_hammer", 29},
                         {"item_remote_controller", 51},
                         {"item_investor_bag", 6},
                         {kStars, 548}}}},
        .fewestItems = 3,
        .mostItems = 4,
        .itemEntries = 728,
        .stars = {504, 919},
        .mostCards = {200, 60, 16},
        .packsToAnItem = 1,
        .legendaries = {{5, "item_coins_clock"}, {11, "item_stars_clock"}, {17, "item_academic_cap"}},
    });
    // Both chests are complete before the first file is written, so an error in making them leaves
    // the files as they were.
    Write("remote/jsonCommonChest.json", TextOf(common));
    Write("remote/jsonEpicChest.json", TextOf(epic));

    // The settings are read and written back whole, so their other entries are kept.
    JsonValue cards = JsonValue::Parse(Resources::ReadText("settings/Card.json"));
    cards.Set("commonChest", Json::ToValue(RangesOf(common)));
    cards.Set("epicChest", Json::ToValue(RangesOf(epic)));
    Write("settings/Card.json", cards.PrettyText());
}

}  // namespace tanwick::content
