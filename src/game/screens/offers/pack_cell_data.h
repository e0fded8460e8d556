#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/owner.h"
#include "engine/ui/graphics/sprite.h"

namespace tanwick::game {

class AlarmOfflineClock;
struct Offer;
struct ShopOfferCellSettings;

/// One award of a pack, as it is shown.
struct PackCellSpriteData {
    /// A card's back, or the icon of a resource.
    Sprite awardBackSprite;
    /// None for a resource.
    Sprite awardSprite;
    std::string awardCount;
    std::string itemName;
    std::string itemDescription;
};

/// A running offer as the shop and the popups show it. Its amounts are those of the moment at which it was made.
struct PackCellData {
    const game::Offer* Offer = nullptr;
    const ShopOfferCellSettings* VisualSettings = nullptr;
    Ref<AlarmOfflineClock> AlarmClock;
    std::string LocalizedPrice;
    std::string LocalizedSalePrice;
    /// Filled from the first; further awards are not shown.
    std::array<std::optional<PackCellSpriteData>, 4> SpriteDatas;
    bool IsUniversalOffer = false;
};

}  // namespace tanwick::game
