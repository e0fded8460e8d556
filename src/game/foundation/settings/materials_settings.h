#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/material.h"

namespace tanwick {
class JsonFields;
class Random;
}  // namespace tanwick

namespace tanwick::game {

/// The look of the land that the player has not opened yet.
class MaterialsSettings {
public:
    static constexpr std::string_view kFileName = "Materials";

    /// One of the few that all closed tiles share.
    MaterialPtr RandomClosedTileMaterial() const;
    /// Tints `material`, or a new copy of `base` when that is null.
    static MaterialPtr InitMaterial(MaterialPtr material, const Material& base, Color color);
    Color GetNextColor(Random& random) const;
    void Fields(JsonFields& f);

    std::vector<Color> closedTileColors{Color{}};
    MaterialPtr closedTileMaterial;
    MaterialPtr lockedTileMaterial;
    MaterialPtr buildingClosedMaterial;

private:
    mutable std::vector<MaterialPtr> closedTilesMaterials;
};

}  // namespace tanwick::game
