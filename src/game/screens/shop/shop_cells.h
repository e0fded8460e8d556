#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/ui/controls/recycling_list.h"
#include "game/kit/buttons.h"
#include "game/kit/frames.h"
#include "game/screens/offers/offer_views.h"
#include "game/screens/shop/shop_rows.h"

namespace tanwick::game {

class HintPopup;

/// The view of a row of the shop. It is only handed rows of its own kind.
class ShopBaseCell : public ListRow {
public:
    /// The ways from a row back to its window.
    struct Callbacks {
        std::function<void(ShopOnClickInfo)> buy;
        std::function<void(const std::string& offerId)> info;
        Ref<HintPopup> hintPopup;
    };

    virtual void SetData(const ShopScrollData& data, const Callbacks& callbacks) = 0;
};

class ShopCellHeader final : public ShopBaseCell {
public:
    static ShopCellHeader& Build(GameObject& object);
    void SetData(const ShopScrollData& data, const Callbacks& callbacks) override;

private:
    Ref<kit::TitleRibbon> ribbon;
};

/// Empty room.
class ShopCellFooter final : public ShopBaseCell {
public:
    static ShopCellFooter& Build(GameObject& object);
    void SetData(const ShopScrollData& /*data*/, const Callbacks& /*callbacks*/) override {}
};

/// One pack of coins or crystals. It is named after its offer, and a tap anywhere on it buys it.
class SimpleShopCell final : public Component {
public:
    static SimpleShopCell& AddTo(GameObject& row);
    void SetData(const CurrencyCellData& cellsData, const ShopBaseCell::Callbacks& callbacks);

private:
    void Buy();

    Ref<Image> headerImage;
    Ref<Text> headerCount;
    Ref<GameObject> bonusPanel;
    Ref<Text> bonusCount;
    Ref<Image> mainImage;
    Ref<Image> buttonImage;
    Ref<Text> buttonCount;

    std::string offerId;
    ShopBaseCell::Callbacks window;
};

class ShopCurrencyCell final : public ShopBaseCell {
public:
    static ShopCurrencyCell& Build(GameObject& object);
    void SetData(const ShopScrollData& data, const Callbacks& callbacks) override;

private:
    std::array<Ref<SimpleShopCell>, CurrencyCellsData::kPacksInRow> rowCellViews;
};

/// The banner of a running offer.
class ShopCellOffer final : public ShopBaseCell {
public:
    static ShopCellOffer& Build(GameObject& object);
    void SetData(const ShopScrollData& data, const Callbacks& callbacks) override;

private:
    Ref<OfferPicture> picture;
    Ref<Text> headerText;
    Ref<Text> descriptionText;
    Ref<OfferAwards> award;
    Ref<OfferPrice> price;
    Ref<OfferCountdown> timer;

    std::string offerId;
    Callbacks window;
};

}  // namespace tanwick::game
