/*
 * Shows a currency icon beside an amount, or "Max" without an icon, and can flash the amount.
 */
#include "game/hud/labels/prices/price_ui.h"

#include <string>

#include "engine/ui/graphics/graphic_tweens.h"
#include "game/foundation/identity/price_award.h"
#include "game/hud/labels/label_widgets.h"
#include "game/kit/kit.h"

namespace tanwick::game {

PriceUI& PriceUI::Build(GameObject& object, const theme::Font& font) {
    auto& ui = object.AddComponent<PriceUI>();
    ui.AddParts(font);
    return ui;
}

void PriceUI::AddParts(const theme::Font& font) {
    // Gap and icon follow the font: size 40 gives a gap of 4 and an icon of 40.
    const auto row = kit::Widget(gameObject()).Named("Price").AsRow(font.size / 10, 0).Fit();
    iconImage = kit::Icon(row, {}, font.size);
    amountText = kit::Label(row, "", font).Named("Amount");
}

void PriceUI::SetPrice(const PriceAward& price) {
    iconImage->SetEnabled(true);
    iconImage->SetSprite(labels::ResourceIcon(price.currency));
    amountText->SetText(std::to_string(price.amount));
}

void PriceUI::SetMax() {
    iconImage->SetEnabled(false);
    amountText->SetText("Max");
}

void PriceUI::BlinkColorPrice() {
    // Two running blinks would both drive the colour. The fade aims at the stored colour, so
    // blinking again midway does not shift it.
    priceAnimation.Kill();
    amountText->SetColor(newColor);
    priceAnimation = ColorTo(*amountText, ownColor, timeToBlink);
}

void PriceUI::Awake() {
    // Read before a blink can have changed it.
    ownColor = amountText->GetColor();
}

}  // namespace tanwick::game
