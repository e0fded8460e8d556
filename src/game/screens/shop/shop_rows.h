#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "game/screens/offers/pack_cell_data.h"
#include "game/screens/shop/shop_controller.h"

// What the rows of the shop show. All texts are final.
namespace tanwick::game {

class ShopChestController;

/// The pictures of a coin or crystal pack.
struct ShopSettings {
    /// Beside the amount.
    Sprite headerSprite;
    Sprite mainSprite;
    /// Beside the price; none for a price in money.
    Sprite buttonSprite;
};

struct ShopItemData {
    /// The offer's.
    std::string id;
    ShopSettings settings;
};

struct HeaderData {
    std::string category;
    Color headerColor;
    ShopPosition shopPosition = ShopPosition::Top;
};

struct FooterCellData {
    float height = 0;
};

struct ChestCellData {
    ShopChestController* shopChestController = nullptr;
};

struct CurrencyCellData {
    /// Shows the offer's first fixed amount, or else its first one that follows the income. None without either.
    static std::optional<CurrencyCellData> Of(const Offer& offer, const ShopItemData& item, std::string price, int gpm);

    std::string offerId;
    ShopSettings sprites;
    std::string headerCount;
    /// On top of the amount.
    int extraCount = 0;
    std::string buttonCount;
};

struct CurrencyCellsData {
    static constexpr std::size_t kPacksInRow = 3;

    std::vector<CurrencyCellData> datas;
};

using ShopScrollData = std::variant<HeaderData, FooterCellData, ChestCellData, CurrencyCellsData, PackCellData>;

}  // namespace tanwick::game
