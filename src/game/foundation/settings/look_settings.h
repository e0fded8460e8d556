#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/ui/graphics/sprite.h"
#include "game/foundation/identity/kinds.h"

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

/// The three pieces of each chest.
class ChestSpritesSettings {
public:
    static constexpr std::string_view kFileName = "ChestSpritesSettings";

    Sprite GetBodySprite(bool isEpic) const { return isEpic ? epicChestBodySprite : commonChestBodySprite; }
    Sprite GetCapSprite(bool isEpic) const { return isEpic ? epicChestCapSprite : commonChestCapSprite; }
    Sprite GetOpenCapSprite(bool isEpic) const { return isEpic ? epicChestOpenCapSprite : commonChestOpenCapSprite; }
    void Fields(JsonFields& f);

    Sprite commonChestBodySprite;
    Sprite commonChestCapSprite;
    Sprite commonChestOpenCapSprite;
    Sprite epicChestBodySprite;
    Sprite epicChestCapSprite;
    Sprite epicChestOpenCapSprite;
};

/// The colours of a price that can or cannot be paid, and those of the rarities.
class ColorSettings {
public:
    static constexpr std::string_view kFileName = "Color";

    Color InsufficientResourcesColor() const { return insufficientResourcesColor; }
    Color EnoughResourcesColor() const { return enoughResourcesColor; }
    static Color GetHeaderColorByRarity(Rarity rarity);
    static Color GetRarityTextColorByRarity(Rarity rarity);
    void Fields(JsonFields& f);

    Color insufficientResourcesColor;
    Color enoughResourcesColor;
};

/// The pictures of a button that can be used and of one that cannot.
class ButtonSpriteSettings {
public:
    static constexpr std::string_view kFileName = "ButtonSpriteSettings";

    Sprite ActiveSpriteButton() const { return activeSpriteButton; }
    Sprite InactiveSpriteButton() const { return inactiveSpriteButton; }
    void Fields(JsonFields& f);

    Sprite activeSpriteButton;
    Sprite inactiveSpriteButton;
};

}  // namespace tanwick::game
