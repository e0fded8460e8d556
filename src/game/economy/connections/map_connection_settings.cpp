/*
 * Ties the link settings to their JSON keys, and demands a positive tap radius, since the strict
 * comparisons in the tap tests could never pass with zero.
 */
#include "game/economy/connections/map_connection_settings.h"

#include "engine/core/json_math.h"

namespace tanwick::game {

void MapConnectionSettings::Fields(JsonFields& f) {
    f("height", height);
    f("mouseBreakRadius", mouseBreakRadius);
    f("blockConnectionLayerMask", blockConnectionLayerMask);
    f("successColor", successColor);
    f("failColor", failColor);
    f.Check(mouseBreakRadius > 0, "mouseBreakRadius must be positive");
}

}  // namespace tanwick::game
