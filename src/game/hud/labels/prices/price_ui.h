#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/kit/theme.h"

namespace tanwick {
class Image;
class Text;
}  // namespace tanwick

namespace tanwick::game {

struct PriceAward;

/// A currency's icon and an amount with all its digits, in a row as large as the two.
class PriceUI : public Component {
public:
    /// Makes `object` the row.
    static PriceUI& Build(GameObject& object, const theme::Font& font);

    virtual void SetPrice(const PriceAward& price);
    void SetMax();
    /// Turns the amount red and lets it fade back.
    void BlinkColorPrice();

protected:
    void AddParts(const theme::Font& font);

    Ref<Image> iconImage;
    Ref<Text> amountText;

private:
    void Awake() override;

    Seconds timeToBlink = 1s;
    Tween priceAnimation;
    Color ownColor;
    Color newColor = theme::kRed;
};

}  // namespace tanwick::game
