#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

/// Which props are scattered along a border, and how.
struct BaseHexBorderConfig {
    const std::string& GetRandomWaterSnow() const { return GetRandomItem(waterSnowObjects); }
    /// Throws when `ignore` leaves nothing to pick.
    static const std::string& GetRandomItem(const std::vector<std::string>& elements,
                                            const std::vector<std::string>& ignore = {});
    void Fields(JsonFields& f);

    /// Names of models.
    std::vector<std::string> waterSnowObjects;
    bool randomizeScale = false;
    float minScaleFactor = 0.5f;
    float maxScaleFactor = 1.5f;
    bool randomizeRotation = false;
    /// The places left empty between two props.
    int skipTilesCount = 0;
    /// From 0 to 1: how far a prop is pulled from the centre of its hex to that of the tile it borders.
    float alignmentToWallPercent = 0.3f;
    Vec3 positionOffset{0, -0.25f, 0};
};

struct MapBorderSnowConfig : BaseHexBorderConfig {
    static constexpr std::string_view kFileName = "MapBorderSnowConfig";
};

struct LockedRegionBorderConfig : BaseHexBorderConfig {
    static constexpr std::string_view kFileName = "LockedRegionBorderConfig";
};

}  // namespace tanwick::game
