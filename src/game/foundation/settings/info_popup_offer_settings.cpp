/*
 * Finds the texts for something that an offer holds. The check in Fields and the lookup both go
 * through Guid(), so an entry is found just by the id that its type selects.
 */
#include "game/foundation/settings/info_popup_offer_settings.h"

#include <stdexcept>

#include "game/foundation/identity/field_roles.h"

namespace tanwick::game {

std::string_view CardResourceType::Guid() const {
    switch (type) {
        case RewardType::Resources: return resourceId;
        case RewardType::Cards: return itemId;
        case RewardType::RandomCard: return NameOf(rarity);
    }
    throw std::out_of_range("type");
}

void CardResourceType::Fields(JsonFields& f) {
    f("type", type);
    f("itemId", itemId, InventoryTypeAttribute{});
    f("resourceId", resourceId, ResourceTypeAttribute{});
    f("rarity", rarity);
    f.Required("name", name);
    f.Required("description", description);
    // Only the id of the chosen type counts: with type Cards, a filled resourceId does not make up
    // for an empty itemId.
    f.Check(!Guid().empty(), "it lacks the id that its type asks for");
}

CardResourceType InfoPopupOfferSettings::GetFirstData(std::string_view guid) const {
    for (const CardResourceType& content : resourceTypes) {
        if (content.Guid() == guid) return content;
    }
    return {};
}

void InfoPopupOfferSettings::Fields(JsonFields& f) {
    f.Required("resourceTypes", resourceTypes);
}

}  // namespace tanwick::game
