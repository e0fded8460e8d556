#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/graphics/sprite.h"
#include "game/foundation/identity/kinds.h"

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

struct CardData {
    Rarity rarity = Rarity::Common;
    Sprite doubleIcon;
    Sprite singleIcon;

    void Fields(JsonFields& f);
};

struct CountElements {
    int minimumElements = 0;
    int maximumElements = 0;

    void Fields(JsonFields& f);
};

/// What a chest is announced to hold. What it does hold comes from the remote configuration.
struct FillingChest {
    CountElements countCommonCard;
    CountElements countRareCard;
    CountElements countEpicCard;
    CountElements countLegendaryCard;
    CountElements countStars;

    void Fields(JsonFields& f);
};

/// The pictures of item cards, and what the two shop chests announce.
class CardSettings {
public:
    static constexpr std::string_view kFileName = "Card";

    struct Icons {
        Sprite doubleIcon;
        Sprite singleIcon;
    };

    /// A rarity without pictures is logged and gives none.
    Icons GetIconByRarity(Rarity rarity) const;
    void Fields(JsonFields& f);

    std::vector<CardData> cardData;
    Sprite unknownCardSprite;
    FillingChest commonChest;
    FillingChest epicChest;
};

}  // namespace tanwick::game
