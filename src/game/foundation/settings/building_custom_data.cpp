/*
 * Reads, writes and checks the data that only one kind of building has. Mines and factories handle
 * their own fields first and then the shared production fields, while a city has just its exchange
 * resource.
 */
#include "game/foundation/settings/building_custom_data.h"

#include "game/foundation/identity/constants.h"
#include "game/foundation/identity/field_roles.h"

namespace tanwick::game {

void ResourceData::Fields(JsonFields& f) {
    f.Required("resource", resource, ResourceTypeAttribute{});
    f("exchangeCount", exchangeCount);
    // A cycle has to use up at least one unit: 1 passes, 0 does not.
    f.Check(exchangeCount > 0, "exchangeCount must be positive");
}

void IProductionBuildingSettings::Fields(JsonFields& f) {
    f("softUpgradeCoefficient", softUpgradeCoefficient);
    f("softUpgradeSectorNumberApply", softUpgradeSectorNumberApply, SectorIDAttribute{});
}

void MineCustomData::Fields(JsonFields& f) {
    f.Required("resource", resource, ResourceTypeAttribute{});
    // The class name is needed here: a plain Fields(f) would call this override again without end.
    IProductionBuildingSettings::Fields(f);
}

void FactoryCustomData::Fields(JsonFields& f) {
    f.Required("outResource", outResource, ResourceTypeAttribute{});
    f("inResourceData", inResourceData);
    f.Check(!inResourceData.empty(), "a factory needs an input");
    IProductionBuildingSettings::Fields(f);
}

void CityCustomData::Fields(JsonFields& f) {
    using namespace Constants::ResourceConstant;
    f.Required("exchangeResource", exchangeResource, ResourceTypeAttribute{});
    f.Check(exchangeResource != CoinGuid && exchangeResource != CrystalGuid,
            "a city has no storage for coins or crystals, so neither can be its exchange resource");
}

}  // namespace tanwick::game
