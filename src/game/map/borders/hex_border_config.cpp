/*
 * Reads the settings for border props and picks props at random from a list.
 */
#include "game/map/borders/hex_border_config.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/json_math.h"
#include "engine/core/random.h"

namespace tanwick::game {

// Draws again until a pick is not ignored. The check up front keeps the loop from running forever
// and also catches an empty list. The answer refers into `elements`, which must outlive it.
const std::string& BaseHexBorderConfig::GetRandomItem(const std::vector<std::string>& elements,
                                                      const std::vector<std::string>& ignore) {
    const auto ignored = [&](const std::string& element) { return std::ranges::count(ignore, element) > 0; };
    if (std::ranges::all_of(elements, ignored)) throw std::invalid_argument("There is no prop to pick");
    while (true) {
        const std::string& pick = elements[Random::Shared().Range(0, static_cast<int>(elements.size()))];
        if (!ignored(pick)) return pick;
    }
}

void BaseHexBorderConfig::Fields(JsonFields& f) {
    f("waterSnowObjects", waterSnowObjects).Check(!waterSnowObjects.empty(), "it lists no props");
    f("randomizeScale", randomizeScale)("minScaleFactor", minScaleFactor)("maxScaleFactor", maxScaleFactor);
    f("randomizeRotation", randomizeRotation);
    // `PlaceProps` steps by this count plus 1, so -1 would give a step of 0 and a loop without
    // end.
    f("skipTilesCount", skipTilesCount).Check(skipTilesCount >= 0, "skipTilesCount is negative");
    f("alignmentToWallPercent", alignmentToWallPercent)("positionOffset", positionOffset);
}

}  // namespace tanwick::game
