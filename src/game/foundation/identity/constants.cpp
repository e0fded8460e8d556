/*
 * Picks the sprite tag for a resource GUID and builds rich-text gaps.
 */
#include "game/foundation/identity/constants.h"

#include "engine/core/number_text.h"

namespace tanwick::game::Constants {

const char* Icons::GetIconForResource(std::string_view resource) {
    // Compares GUIDs, not readable ids, so `crystals` would get the coin tag.
    if (resource == ResourceConstant::CrystalGuid) return CRYSTAL;
    if (resource == ResourceConstant::StarGuid) return STAR;
    return COIN;
}

std::string Localisation::GetSpace(float value) {
    return "<space=" + ShortestText(value) + "em>";
}

}  // namespace tanwick::game::Constants
