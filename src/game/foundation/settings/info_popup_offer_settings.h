#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/identity/kinds.h"

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

/// The name and description of one thing that an offer can hold.
struct CardResourceType {
    RewardType type = RewardType::Resources;
    std::string itemId;
    std::string resourceId;
    Rarity rarity = Rarity::Common;
    std::string name;
    std::string description;

    /// What it is looked up by: the GUID of the resource or the item, or the name of the rarity.
    std::string_view Guid() const;
    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    void Fields(JsonFields& f);
};

/// What the shop and the offer popups say about the contents of an offer.
class InfoPopupOfferSettings {
public:
    static constexpr std::string_view kFileName = "InfoPopupOfferSettings";

    CardResourceType GetData(std::string_view guid) const { return GetFirstData(guid); }
    /// All empty when nothing matches.
    CardResourceType GetFirstData(std::string_view guid) const;
    void Fields(JsonFields& f);

    std::vector<CardResourceType> resourceTypes;
};

}  // namespace tanwick::game
