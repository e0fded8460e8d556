/*
 * Loads the look of a level's sectors and hands out tinted materials for them. `Load` reads the
 * record, and `Validate` then gives each sector its number and a pointer to its owner. That
 * pointer must be set before a material is requested, because materials are copied from the
 * owner's `baseOpenMaterial`.
 */
#include "game/foundation/settings/sectors_settings.h"

#include <fmt/core.h>

#include "engine/core/json_math.h"
#include "engine/render/material_json.h"
#include "game/foundation/extensions.h"
#include "game/foundation/settings/settings.h"

namespace tanwick::game {

MaterialPtr SectorData::RandomOpenMaterial() const {
    if (openMaterials.empty()) {
        for (const Color color : colors)
            openMaterials.push_back(InitMaterial(nullptr, *parent->baseOpenMaterial, color));
    }
    return CollectionExtensions::GetRandom(openMaterials);
}

MaterialPtr SectorData::OpenUnderBuildingMaterial() const {
    // Passing the kept material back in tints it again instead of copying it, so tiles that
    // already use it change with it.
    openUnderBuildingMaterial = InitMaterial(openUnderBuildingMaterial, *parent->baseOpenMaterial, colorUnderBuilding);
    return openUnderBuildingMaterial;
}

MaterialPtr SectorData::InitMaterial(MaterialPtr material, const Material& base, Color color) const {
    if (!material) {
        material = base.Copy();
        // The number tells the copies of different sectors apart: in sector 3 the name ends in
        // "[3]".
        material->SetName(fmt::format("{} [{}]", material->Name(), id));
    }
    material->SetMainColor(color);
    return material;
}

Color SectorData::GetNextColor(Random& random) const {
    return CollectionExtensions::GetRandom(colors, random);
}

Color SectorData::GetNextMountainColor(Random& random) const {
    return CollectionExtensions::GetRandom(mountainsColors, random);
}

void SectorData::ForceUpdateMaterial() const {
    // Before its first use there is nothing to tint, and the material will then be made with the
    // current colour.
    if (openUnderBuildingMaterial) openUnderBuildingMaterial->SetMainColor(colorUnderBuilding);
}

void SectorData::Fields(JsonFields& f) {
    f("colors", colors);
    f("mountainsColors", mountainsColors);
    f("colorUnderBuilding", colorUnderBuilding);
    f.Check(!colors.empty() && !mountainsColors.empty(), "a list of colours must not be empty");
}

std::shared_ptr<SectorsSettings> SectorsSettings::Load(std::string_view name) {
    auto settings = std::make_shared<SectorsSettings>(ReadSettings<SectorsSettings>(name));
    settings->fileName = name;
    // Must wait until the record is in its shared place, since each sector stores the address of
    // its owner.
    settings->Validate();
    return settings;
}

SectorData SectorsSettings::OnAddSector() const {
    // With four sectors listed, the new one gets number 5. It is only returned, not added to the
    // list.
    return {.id = static_cast<int>(sectors.size()) + 1, .parent = this};
}

void SectorsSettings::Validate() {
    for (int number = 0; SectorData & sector : sectors) {
        // Numbers follow the position in the list, so the first sector is 1, and `GetData`
        // subtracts that 1 again. Reordering the list renumbers the sectors.
        sector.id = ++number;
        sector.parent = this;
        sector.ForceUpdateMaterial();
    }
}

void SectorsSettings::Fields(JsonFields& f) {
    f.Required("sectors", sectors);
    f.Required("baseOpenMaterial", baseOpenMaterial);
}

}  // namespace tanwick::game
