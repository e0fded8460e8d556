/*
 * Supplies the materials and colours of closed land. `RandomClosedTileMaterial` makes one tinted
 * copy for each listed colour at its first call and then picks among these, so later changes to
 * the colours or the base do not reach them.
 */
#include "game/foundation/settings/materials_settings.h"

#include "engine/core/json_math.h"
#include "engine/render/material_json.h"
#include "game/foundation/extensions.h"

namespace tanwick::game {

MaterialPtr MaterialsSettings::RandomClosedTileMaterial() const {
    if (closedTilesMaterials.empty()) {
        for (const Color color : closedTileColors) {
            // The null asks `InitMaterial` for a fresh copy, which leaves `closedTileMaterial`
            // with its own colour.
            closedTilesMaterials.push_back(InitMaterial(nullptr, *closedTileMaterial, color));
        }
    }
    return CollectionExtensions::GetRandom(closedTilesMaterials);
}

MaterialPtr MaterialsSettings::InitMaterial(MaterialPtr material, const Material& base, Color color) {
    if (!material) material = base.Copy();
    material->SetMainColor(color);
    return material;
}

Color MaterialsSettings::GetNextColor(Random& random) const {
    return CollectionExtensions::GetRandom(closedTileColors, random);
}

void MaterialsSettings::Fields(JsonFields& f) {
    f("closedTileColors", closedTileColors);
    // Both random picks depend on this list, so it needs an entry.
    f.Check(!closedTileColors.empty(), "closedTileColors must not be empty");
    f.Required("closedTileMaterial", closedTileMaterial);
    f.Required("lockedTileMaterial", lockedTileMaterial);
    f.Required("buildingClosedMaterial", buildingClosedMaterial);
}

}  // namespace tanwick::game
