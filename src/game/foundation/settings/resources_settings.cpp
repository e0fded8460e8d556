/*
 * Reads the resource list and finds resources by GUID. A failed lookup yields an empty record
 * instead of an error, and the check for the currencies in `Fields` relies on that.
 */
#include "game/foundation/settings/resources_settings.h"

#include "engine/ui/graphics/sprite_json.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/identity/field_roles.h"

namespace tanwick::game {

void ResourcesSettings::ResourceType::Fields(JsonFields& f) {
    f("sceneTemplate", sceneTemplate, ModelAttribute{});
    f.Required("guid", guid, ResourceTypeAttribute{});
    f.Required("title", title);
    f("isFontIconExists", isFontIconExists);
    f("fontIcon", fontIcon);
    f("citySellPrice", citySellPrice);
    f.Required("icon", icon);
    f("productionType", productionType);
}

const ResourcesSettings::ResourceType& ResourcesSettings::GetByGuid(std::string_view guid) const {
    for (const ResourceType& resource : resourceTypes) {
        if (resource.guid == guid) return resource;
    }
    // Static, so the returned reference stays valid after the call.
    static const ResourceType kNone;
    return kNone;
}

void ResourcesSettings::Fields(JsonFields& f) {
    using namespace Constants::ResourceConstant;
    f("resourceTypes", resourceTypes);
    for (const char* currency : {CoinGuid, CrystalGuid, StarGuid}) {
        // For an unlisted currency `GetByGuid` returns the record with an empty GUID, which
        // differs from the one asked for, and the check fails.
        f.Check(GetByGuid(currency).guid == currency, IdToGuidConverter::GetId(currency) + " must be listed");
    }
}

}  // namespace tanwick::game
