/*
 * Reads and writes the card pictures and the announced chest contents, and finds the pictures for
 * a rarity. CardSettings::Fields hands on to the nested records; a chest is five ranges, each
 * checked on its own.
 */
#include "game/foundation/settings/card_settings.h"

#include "engine/core/log.h"
#include "engine/ui/graphics/sprite_json.h"

namespace tanwick::game {

void CardData::Fields(JsonFields& f) {
    f.Required("rarity", rarity);
    f.Required("doubleIcon", doubleIcon);
    f.Required("singleIcon", singleIcon);
}

void CountElements::Fields(JsonFields& f) {
    f("minimumElements", minimumElements);
    f("maximumElements", maximumElements);
    // Equal bounds are allowed and give a fixed count: 2 and 2 passes, 3 and 2 does not.
    f.Check(minimumElements <= maximumElements, "the minimum is above the maximum");
}

void FillingChest::Fields(JsonFields& f) {
    f("countCommonCard", countCommonCard);
    f("countRareCard", countRareCard);
    f("countEpicCard", countEpicCard);
    f("countLegendaryCard", countLegendaryCard);
    f("countStars", countStars);
}

CardSettings::Icons CardSettings::GetIconByRarity(Rarity rarity) const {
    for (const CardData& card : cardData) {
        // The first entry of a rarity wins, so a later duplicate has no effect.
        if (card.rarity == rarity) return {card.doubleIcon, card.singleIcon};
    }
    Log::Error("Don't find card data");
    return {};
}

void CardSettings::Fields(JsonFields& f) {
    f.Required("cardData", cardData);
    f.Required("unknownCardSprite", unknownCardSprite);
    f("commonChest", commonChest);
    f("epicChest", epicChest);
}

}  // namespace tanwick::game
