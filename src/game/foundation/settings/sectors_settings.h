#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/material.h"

namespace tanwick {
class JsonFields;
class Random;
}  // namespace tanwick

namespace tanwick::game {

class SectorsSettings;

/// The look of one sector. Its materials are made at first use and shared by all of its tiles.
struct SectorData {
    /// The sector's number, from 1.
    int id = 0;
    std::vector<Color> colors{Color{}};
    std::vector<Color> mountainsColors{Color{}};
    Color colorUnderBuilding{0.5f, 0.5f, 0.5f, 1};
    mutable std::vector<MaterialPtr> openMaterials;
    mutable MaterialPtr openUnderBuildingMaterial;
    const SectorsSettings* parent = nullptr;

    MaterialPtr RandomOpenMaterial() const;
    MaterialPtr OpenUnderBuildingMaterial() const;
    /// Tints `material`, or a new copy of `base` when that is null.
    MaterialPtr InitMaterial(MaterialPtr material, const Material& base, Color color) const;
    Color GetNextColor(Random& random) const;
    Color GetNextMountainColor(Random& random) const;
    void ForceUpdateMaterial() const;
    void Fields(JsonFields& f);
};

/// The look of the sectors of one level. Its sectors point back at it, so it stays where `Load` made it.
class SectorsSettings {
public:
    /// `name` is that of a settings file.
    static std::shared_ptr<SectorsSettings> Load(std::string_view name);

    const std::vector<SectorData>& Sectors() const { return sectors; }
    const MaterialPtr& BaseOpenMaterial() const { return baseOpenMaterial; }
    /// Throws for a number outside 1 to the count.
    const SectorData& GetData(int id) const { return sectors.at(id - 1); }

    /// A sector to follow the last, for whoever edits the record.
    SectorData OnAddSector() const;
    /// After an edit: numbers the sectors and brings their materials up to date.
    void Validate();
    void Fields(JsonFields& f);

    std::vector<SectorData> sectors;
    MaterialPtr baseOpenMaterial;
    /// What `Load` was given.
    std::string fileName;
};

}  // namespace tanwick::game
