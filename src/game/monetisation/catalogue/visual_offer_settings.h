#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/ui/graphics/sprite.h"
#include "game/foundation/identity/kinds.h"

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

/// How an offer looks in its row of the shop or in its popup. Positions are from the centre of the background.
struct ShopOfferCellSettings {
    Sprite background;
    Color wordColor;
    std::string headerName;
    /// The highlighted words stand between "{0}" and "{1}".
    std::string headerDescription;
    Sprite mainImage;
    Vec2 mainImageRect{};
    Vec2 mainImagePosition{};
    Vec2 mainBackImageRect{};
    Vec2 mainImageBackPosition{};
    Rarity rarity = Rarity::Common;

    void Fields(JsonFields& f);
};

/// How an offer looks in the HUD's column.
struct MainScreenOfferSettings {
    Sprite background;
    Sprite icon;

    void Fields(JsonFields& f);
};

struct ShopOfferItemData {
    /// The offer's.
    std::string id;
    ShopOfferCellSettings shopSettings;
    ShopOfferCellSettings popupSettings;
    std::optional<MainScreenOfferSettings> mainScreenOfferSettings;

    void Fields(JsonFields& f);
};

/// The looks of the offers that run for a limited time.
struct VisualOfferSettings {
    static constexpr std::string_view kFileName = "VisualOfferSettings";

    std::vector<ShopOfferItemData> offerData;

    /// Null for an offer without a look.
    const ShopOfferItemData* Find(std::string_view offerId) const;
    void Fields(JsonFields& f);
};

}  // namespace tanwick::game
