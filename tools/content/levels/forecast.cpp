/*
 * Estimates what a player makes and earns in a sector, starting from the chests opened so far.
 * Chests give cards, cards give item levels, and these limit building levels and set price
 * bonuses. The forecast turns both into units and then coins per minute, with growth for each
 * sector on top. Sector 0 has no buildings and so earns nothing.
 */
#include "content/levels/forecast.h"

#include <algorithm>
#include <cmath>

#include "engine/core/json.h"
#include "engine/core/resources.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/settings/settings.h"
#include "game/progression/inventory/inventory_settings.h"

namespace tanwick::content {
namespace {

using namespace game;

/// What the cities' levels and the level's upgrades add with each sector.
constexpr double kTradeBonusPerSector = 0.12;
constexpr double kSpeedBonusPerSector = 0.04;
constexpr int kHighestLevelCountedOn = 7;

void CountCards(const std::string& table, int chests, std::map<std::string, int>& cards) {
    const auto chest = Resources::ReadJson<JsonValue>("remote/" + table + ".json");
    for (const JsonValue& pack : *chest.Find("packs")->If<JsonValue::Array>()) {
        // Checked before a pack is counted, so 0 chests add no cards. With more chests than packs,
        // the count ends with the table.
        if (chests-- == 0) return;
        for (const JsonValue& loot : *pack.Find("loot")->If<JsonValue::Array>()) {
            cards[Json::FromValue<std::string>(*loot.Find("id"))] += Json::FromValue<int>(*loot.Find("amount"));
        }
    }
}

const InventoryItemSettings& ItemSettings(const std::string& item) {
    return *Settings<InventorySettings>().GetByGuid(IdToGuidConverter::GetGuid(item));
}

}  // namespace

Collection::Collection(int commonChests, int epicChests) : levelsPlayed(epicChests) {
    CountCards("jsonCommonChest", commonChests, cards);
    CountCards("jsonEpicChest", epicChests, cards);
}

int Collection::ItemLevel(const std::string& item) const {
    // Each step's cards are used up before the next is tried: with steps of 3, 5 and 10, nine
    // cards reach level 2 and one is left over. The cap grows by one level for every six levels
    // played, so after 13 it is 4.
    int left = cards.contains(item) ? cards.at(item) : 0;
    int level = 0;
    for (const auto& step : ItemSettings(item).levels) {
        left -= step.cardCount;
        if (left < 0) break;
        ++level;
    }
    return std::min(level, 2 + levelsPlayed / 6);
}

int Collection::BuildingLevel(const Recipe& recipe) const {
    const int itemLevel = ItemLevel(recipe.item);
    int allowed = 0;
    for (const InventoryBlockLevel& row : ItemSettings(recipe.item).inventoryBlock) {
        // The last row within reach wins, so the rows must be in ascending order. With no row in
        // reach the result is 0.
        if (row.inventoryLevel <= itemLevel) allowed = row.maxLevelUpgrades;
    }
    return allowed;
}

int Collection::PriceBonus(const Recipe& recipe) const {
    return Bonus(recipe.item);
}

int Collection::Bonus(const std::string& item) const {
    const int level = ItemLevel(item);
    // Level 1 is the first entry, hence the shift by one; level 0 has no entry to read.
    return level == 0 ? 0 : ItemSettings(item).levels[level - 1].bonus;
}

int Forecast::Level(const Recipe& recipe, int sector) const {
    return std::min({collection.BuildingLevel(recipe), 2 + sector, kHighestLevelCountedOn});
}

double Forecast::UnitsPerMinute(const Recipe& recipe, int sector) const {
    return recipe.UnitsPerMinute(Level(recipe, sector)) * (1 + kSpeedBonusPerSector * sector);
}

double Forecast::CoinsPerMinute(int sector) const {
    double coins = 0;
    for (const Continent::Building& building : continent.In(1, sector)) {
        if (!building.sells) continue;
        const Recipe& recipe = *building.recipe;
        // Both bonuses are added before they multiply: in sector 3 with a price bonus of 20
        // percent, 0.36 + 0.20 makes a factor of 1.56.
        const double bonus = kTradeBonusPerSector * sector + collection.PriceBonus(recipe) / 100.0;
        coins += UnitsPerMinute(recipe, sector) * recipe.price * (1 + bonus);
    }
    return coins;
}

double Forecast::SpendablePerMinute(int sector) const {
    // Without a bonus, 6 coins of 0.06 minutes each add 36 percent to the income.
    const double mapCoins = kMapCoinsPerMinute * kMapCoinAward * (1 + collection.Bonus("item_money_box") / 100.0);
    return CoinsPerMinute(sector) * (1 + mapCoins);
}

int Rounded(double amount) {
    int unit = 1;
    while (amount >= 100.0 * unit) unit *= 10;
    // 1234 gets the unit 100 and becomes 1200; 996 gets the unit 10 and becomes 1000; 0.3 would
    // round to 0 and is lifted to 1. The result must fit an int.
    return std::max(1, static_cast<int>(std::lround(amount / unit)) * unit);
}

}  // namespace tanwick::content
