#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphics/sprite.h"
#include "game/foundation/identity/kinds.h"
#include "game/foundation/identity/price_award.h"

namespace tanwick::game {

/// From `Saw` to `Chisel` they are the production items, each of which improves one production line.
enum class InventoryItemType {
    None = -1,
    SpeedBoosterDuration,
    SpeedBoosterMultiplier,
    InvestorCrystalsChance,
    InvestorMoneyBonus,
    MapCoinsBonus,
    TradeBonus,
    Saw,
    IronHammer,
    FishingRod,
    Sickle,
    Sheep,
    GasTank,
    GoldenHammer,
    PottersWheel,
    Corolla,
    Monocular,
    RacingGloves,
    ConfectioneryBag,
    ChefsKnife,
    NecklaceBox,
    Chisel,
    Backpack,
    CoinWatch,
    StarWatch,
};

std::span<const JsonName> JsonNames(InventoryItemType);

/// From item level `inventoryLevel` on, the buildings of the item's line may reach level `maxLevelUpgrades`.
struct InventoryBlockLevel {
    int inventoryLevel = 0;
    int maxLevelUpgrades = 0;

    void Fields(JsonFields& f);
};

/// One entry of the item catalogue.
struct InventoryItemSettings {
    /// The bonus at one level, and what the step up to it costs.
    struct LevelSettings {
        /// The level, counted from 1.
        int id = 0;
        /// In percent.
        int bonus = 0;
        PriceAward price;
        int cardCount = 0;

        void Fields(JsonFields& f);
    };

    std::string guid;
    Sprite icon;
    InventoryItemType itemType = InventoryItemType::None;
    std::string title;
    /// "{0}" stands for the text of the bonus.
    std::string description = "{0}% ...";
    /// What the bonus applies to, and the picture beside it.
    std::string applyDescription;
    Sprite iconDescription;
    Sprite iconForCards;
    std::vector<LevelSettings> levels;
    ResourceProductionType resourceProductionTypeBlock = ResourceProductionType::None;
    std::vector<InventoryBlockLevel> inventoryBlock;
    Rarity itemRarity = Rarity::Common;

    /// The highest building level that the item allows at that level of its own; 0 without a row for it.
    int GetBlockHouseLevel(int itemLevel) const;
    /// The next item level that has a row; `INT_MAX` when there is none.
    int GetNextBlockItemLevel(int itemLevel) const;
    void Fields(JsonFields& f);
};

/// The background of an inventory cell.
struct InventoryVisualData {
    Rarity itemRarity = Rarity::Common;
    Sprite itemBackSprite;

    void Fields(JsonFields& f);
};

/// The item catalogue, in display order. It holds an item of every type.
class InventorySettings {
public:
    static constexpr std::string_view kFileName = "Inventory";

    const InventoryItemSettings* GetByGuid(std::string_view guid) const;
    void Fields(JsonFields& f);

    std::vector<InventoryItemSettings> items;
    std::vector<InventoryVisualData> inventoryVisualData;
};

}  // namespace tanwick::game
