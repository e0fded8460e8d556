#pragma once

#include "game/hud/labels/prices/price_ui.h"

namespace tanwick::game {

/// A price whose amount is shortened: "12.3K".
class PriceShortUI final : public PriceUI {
public:
    /// Makes `object` the row.
    static PriceShortUI& Build(GameObject& object, const theme::Font& font);

    void SetPrice(const PriceAward& price) override;
};

}  // namespace tanwick::game
