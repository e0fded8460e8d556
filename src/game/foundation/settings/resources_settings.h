#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphics/sprite.h"
#include "game/foundation/identity/kinds.h"
#include "game/foundation/identity/price_award.h"

namespace tanwick::game {

/// Every resource: the three currencies and all goods. Warehouses and cities keep their storages in this order.
class ResourcesSettings {
public:
    static constexpr std::string_view kFileName = "Resources";

    struct ResourceType {
        /// The name of the model that flies along links.
        std::string sceneTemplate;
        std::string guid;
        std::string title;
        bool isFontIconExists = false;
        std::string fontIcon;
        /// For one unit, before bonuses.
        PriceAward citySellPrice;
        Sprite icon;
        ResourceProductionType productionType = ResourceProductionType::None;

        const std::string& FontIcon() const { return fontIcon.empty() ? title : fontIcon; }
        /// The resource in rich text: its inline picture, or else its title.
        std::string FontIconText() const { return isFontIconExists ? "<sprite name=" + FontIcon() + ">" : title; }
        void Fields(JsonFields& f);
    };

    /// The first match, or a record that is all empty.
    const ResourceType& GetByGuid(std::string_view guid) const;
    void Fields(JsonFields& f);

    std::vector<ResourceType> resourceTypes;
};

}  // namespace tanwick::game
