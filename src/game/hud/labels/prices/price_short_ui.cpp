/*
 * Shows a price as its base class does, but with the amount shortened by ToKFormat.
 */
#include "game/hud/labels/prices/price_short_ui.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text/text.h"
#include "game/foundation/identity/price_award.h"
#include "game/hud/format/formatting.h"

namespace tanwick::game {

PriceShortUI& PriceShortUI::Build(GameObject& object, const theme::Font& font) {
    auto& view = object.AddComponent<PriceShortUI>();
    view.AddParts(font);
    return view;
}

void PriceShortUI::SetPrice(const PriceAward& price) {
    // The base sets the icon and turns it back on after SetMax; its full number is replaced below.
    PriceUI::SetPrice(price);
    amountText->SetText(IntExtension::ToKFormat(price.amount));
}

}  // namespace tanwick::game
