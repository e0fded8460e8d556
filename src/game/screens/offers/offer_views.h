#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/kit/buttons.h"
#include "game/screens/offers/pack_cell_data.h"

// The pieces from which an offer's banner in the shop and its popups are put together.
namespace tanwick::game {

/// The tag that starts text of this colour.
std::string ColorTag(Color color);
/// Puts tags around the words that `description` has between "{0}" and "{1}".
std::string Highlight(std::string description, std::string_view open, std::string_view close);
/// Hides the image when there is no sprite.
void ShowIfAny(Image& image, Sprite sprite);
/// In the top right corner of an offer's picture.
Button& AddInfoButton(GameObject& picture);
/// A tilted seal on the parent's top left corner. Answers the text for the offer's worth.
Text& AddProfitSeal(GameObject& parent);

/// An offer's background, and its picture in front of a glow.
class OfferPicture final : public Component {
public:
    static kit::Widget<OfferPicture> AddTo(GameObject& parent);
    void Show(const ShopOfferCellSettings& look, bool glows) const;

private:
    Ref<Image> backImage;
    Ref<Image> mainBackImage;
    Ref<Image> mainImage;
};

/// One award: cards or a resource, and how many.
class ShopPackCellElement final : public Component {
public:
    static kit::Widget<ShopPackCellElement> AddTo(GameObject& parent, float size);
    /// An empty slot hides the view.
    void SetData(const std::optional<PackCellSpriteData>& data, std::string_view countPrefix = {}) const;

private:
    Ref<Image> mainImage;
    Ref<Image> itemImage;
    Ref<Text> amount;
};

/// An offer's awards, two to a line.
class OfferAwards final : public Component {
public:
    static kit::Widget<OfferAwards> AddTo(GameObject& parent, float cellSize);
    void Show(const PackCellData& pack) const;

private:
    std::array<Ref<ShopPackCellElement>, 4> award;
    Ref<GameObject> botAwardPanel;
};

/// The buy button under a crossed-out price.
class OfferPrice final : public Component {
public:
    static kit::Widget<OfferPrice> AddTo(GameObject& parent);
    void Show(const PackCellData& pack) const;
    Button& BuyButton() const { return *buyButton; }

private:
    Ref<Text> saleText;
    Ref<kit::ThemedButton> buyButton;
};

/// The time that an offer has left. It is hidden for the starter pack, and for an offer without a clock.
class OfferCountdown final : public Component {
public:
    static kit::Widget<OfferCountdown> AddTo(GameObject& parent);
    void Show(const PackCellData& pack);

private:
    /// Follows the clock only while shown.
    void OnEnable() override { Attach(); }
    void OnDisable() override { Detach(); }
    void Attach();
    void Detach() const;
    void UpdateTimer(int time) const;

    Ref<Text> timerText;
    Ref<AlarmOfflineClock> clock;
};

}  // namespace tanwick::game
