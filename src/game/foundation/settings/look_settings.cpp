/*
 * Binds the sprites and colours of the interface to their JSON members and picks colours by
 * rarity. The rarity colours are fixed in the code and come from `ColorsOf`, so they need no
 * loaded record, while the other values must be present in their files.
 */
#include "game/foundation/settings/look_settings.h"

#include <stdexcept>

#include "engine/core/json_math.h"
#include "engine/ui/graphics/sprite_json.h"

namespace tanwick::game {
namespace {

struct RarityColors {
    Color header;
    Color text;
};

// Keeps both colours of a rarity side by side, so the two public getters cannot disagree on which
// rarities exist. Epic, for example, has the header 0xC960FE and the darker text 0xA33FD5.
RarityColors ColorsOf(Rarity rarity) {
    switch (rarity) {
        case Rarity::None: return {Color::Rgb(0x000000), Color::Rgb(0x000000)};
        case Rarity::Common: return {Color::Rgb(0xADA9CA), Color::Rgb(0x8884A4)};
        case Rarity::Rare: return {Color::Rgb(0x4E78F2), Color::Rgb(0x4E78F2)};
        case Rarity::Epic: return {Color::Rgb(0xC960FE), Color::Rgb(0xA33FD5)};
        case Rarity::Legendary: return {Color::Rgb(0xFFB000), Color::Rgb(0xFF9C00)};
    }
    // Reached only by a value without a case above, so a new rarity needs its own line there.
    throw std::out_of_range("rarity");
}

}  // namespace

void ChestSpritesSettings::Fields(JsonFields& f) {
    f.Required("commonChestBodySprite", commonChestBodySprite);
    f.Required("commonChestCapSprite", commonChestCapSprite);
    f.Required("commonChestOpenCapSprite", commonChestOpenCapSprite);
    f.Required("epicChestBodySprite", epicChestBodySprite);
    f.Required("epicChestCapSprite", epicChestCapSprite);
    f.Required("epicChestOpenCapSprite", epicChestOpenCapSprite);
}

Color ColorSettings::GetHeaderColorByRarity(Rarity rarity) {
    return ColorsOf(rarity).header;
}

Color ColorSettings::GetRarityTextColorByRarity(Rarity rarity) {
    return ColorsOf(rarity).text;
}

void ColorSettings::Fields(JsonFields& f) {
    f.Required("insufficientResourcesColor", insufficientResourcesColor);
    f.Required("enoughResourcesColor", enoughResourcesColor);
}

void ButtonSpriteSettings::Fields(JsonFields& f) {
    f.Required("activeSpriteButton", activeSpriteButton);
    f.Required("inactiveSpriteButton", inactiveSpriteButton);
}

}  // namespace tanwick::game
