/*
 * Supplies the building blocks that the offer windows share. Each component is made by a static
 * AddTo, which builds the child objects and stores references to them, and is later filled by Show
 * or SetData, which may run many times on the same objects. Views therefore set visibility both
 * ways on every fill. Most hold no data of the pack; OfferCountdown alone keeps its clock, because
 * it must leave the old one before following another.
 */
#include "game/screens/offers/offer_views.h"

#include <cmath>
#include <utility>

#include "game/foundation/clocks/alarm_offline_clock.h"
#include "game/hud/format/formatting.h"
#include "game/kit/kit.h"
#include "game/monetisation/catalogue/offer.h"
#include "game/monetisation/catalogue/visual_offer_settings.h"

namespace tanwick::game {

// Channels must lie within 0 to 1, or a pair of hex digits grows to three or gains a sign. Red 1,
// green 0.5 and blue 0 become 255, 128 and 0, giving "<color=#FF8000>".
std::string ColorTag(Color color) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>", byte(color.r), byte(color.g), byte(color.b));
}

std::string Highlight(std::string description, std::string_view open, std::string_view close) {
    // The opening tag goes in first, so it must not itself contain "{1}", which the second pass
    // would replace.
    return ReplaceAll(ReplaceAll(std::move(description), "{0}", open), "{1}", close);
}

void ShowIfAny(Image& image, Sprite sprite) {
    image.gameObject().SetActive(static_cast<bool>(sprite));
    image.SetSprite(sprite);
}

Button& AddInfoButton(GameObject& picture) {
    return kit::Tappable(kit::Icon(picture, "icons/info", 72).Named("Info").Pin(Anchor::TopRight, {-20, -16}));
}

Text& AddProfitSeal(GameObject& parent) {
    const auto seal = kit::Icon(parent, "shop/sale_badge", 210).Named("Profit").At(Anchor::TopLeft, {110, -110});
    seal.Rect().SetLocalEulerAngles({0, 0, 12});
    kit::Label(seal, "VALUE", theme::kTiny.Outlined()).Size(150, 40).At(Anchor::Center, {0, -34});
    return kit::Label(seal, {}, theme::kLarge.Outlined()).Size(160, 60).At(Anchor::Center, {0, 14});
}

kit::Widget<OfferPicture> OfferPicture::AddTo(GameObject& parent) {
    const auto root = kit::Box(parent, "Banner").Size(900, 380);
    auto& picture = root->AddComponent<OfferPicture>();
    picture.backImage = kit::Icon(root).Fill();
    picture.mainBackImage = kit::Shine(root, 100, theme::kWhite.WithAlpha(0.6f));
    picture.mainImage = kit::Icon(root);
    return kit::Widget(picture);
}

void OfferPicture::Show(const ShopOfferCellSettings& look, bool glows) const {
    backImage->SetSprite(look.background);
    mainBackImage->gameObject().SetActive(glows);
    // Size and position come from the offer's settings on each call, so one view can serve
    // pictures of different proportions.
    RectOf(*mainBackImage).CenterAt(Anchor::Center, look.mainBackImageRect, look.mainImageBackPosition);
    mainImage->SetSprite(look.mainImage);
    RectOf(*mainImage).CenterAt(Anchor::Center, look.mainImageRect, look.mainImagePosition);
}

kit::Widget<ShopPackCellElement> ShopPackCellElement::AddTo(GameObject& parent, float size) {
    // Everything scales with `size`. For 160 the box is 208 by 160, the item icon is 80 wide and
    // sits 9.6 right and 6.4 up from the centre.
    const auto root = kit::Box(parent, "Award").Size(size * 1.3f, size);
    auto& cell = root->AddComponent<ShopPackCellElement>();
    cell.mainImage = kit::Icon(root, {}, size).At(Anchor::Center);
    cell.itemImage = kit::Icon(root, {}, size * 0.5f).At(Anchor::Center, Vec2(0.06f, 0.04f) * size);
    cell.amount = kit::Label(root, {}, theme::Font{20 + size * 0.16f}.Outlined()).DockBottom(size * 0.36f).Right();
    return kit::Widget(cell);
}

void ShopPackCellElement::SetData(const std::optional<PackCellSpriteData>& data, std::string_view countPrefix) const {
    gameObject().SetActive(data.has_value());
    // A hidden cell keeps its former sprites and text; they are overwritten before it is shown
    // again.
    if (!data) return;
    mainImage->SetSprite(data->awardBackSprite);
    ShowIfAny(*itemImage, data->awardSprite);
    amount->SetText(std::string(countPrefix) + data->awardCount);
}

kit::Widget<OfferAwards> OfferAwards::AddTo(GameObject& parent, float cellSize) {
    const auto root = kit::Column(parent, 6).Named("Awards");
    auto& awards = root->AddComponent<OfferAwards>();
    const auto top = kit::Row(root);
    awards.botAwardPanel = kit::Row(root);
    for (std::size_t i = 0; i < awards.award.size(); ++i) {
        // Slots 0 and 1 go to the top row, 2 and 3 to the bottom one.
        awards.award[i] = ShopPackCellElement::AddTo(i < 2 ? top.Object() : *awards.botAwardPanel, cellSize);
    }
    return kit::Widget(awards);
}

void OfferAwards::Show(const PackCellData& pack) const {
    // Slots are filled from the first, so an empty slot 2 means that slot 3 is empty too and the
    // whole row can go. With three awards the row stays and slot 3 hides itself.
    botAwardPanel->SetActive(pack.SpriteDatas[2].has_value());
    for (std::size_t i = 0; i < award.size(); ++i) award[i]->SetData(pack.SpriteDatas[i]);
}

kit::Widget<OfferPrice> OfferPrice::AddTo(GameObject& parent) {
    const auto root = kit::Column(parent, 4).Named("Price");
    auto& price = root->AddComponent<OfferPrice>();
    const auto sale = kit::Label(kit::Row(root), {}, theme::kBody.Outlined());
    kit::StrikeThrough(sale, 150, 6);
    price.saleText = sale;
    price.buyButton = kit::TextButton(root, {}).Named("Buy");
    return kit::Widget(price);
}

void OfferPrice::Show(const PackCellData& pack) const {
    saleText->SetText(pack.LocalizedSalePrice);
    buyButton->Caption().SetText(pack.LocalizedPrice);
}

kit::Widget<OfferCountdown> OfferCountdown::AddTo(GameObject& parent) {
    const auto root = kit::Box(parent, "Countdown").Size(250, 60).Skin(theme::kPill).AsRow(8, {12, 0});
    auto& countdown = root->AddComponent<OfferCountdown>();
    kit::Icon(root, "icons/clock", 44);
    countdown.timerText = kit::Label(root, {}, theme::kSmall.In(theme::kWhite));
    return kit::Widget(countdown);
}

void OfferCountdown::Show(const PackCellData& pack) {
    // Must precede the change of clock, since Detach acts on the clock held now; afterwards the
    // listener would be left on the old one.
    Detach();
    clock = pack.AlarmClock;
    const bool shown = clock && pack.Offer->offerType != OfferType::StarterPack;
    // A countdown that is already active gets no new OnEnable, so it attaches here. An inactive
    // one attaches through OnEnable once it and its parents are active.
    if (shown && IsActiveAndEnabled()) Attach();
    gameObject().SetActive(shown);
}

void OfferCountdown::Attach() {
    if (!clock) return;
    // Removing first keeps the listener single when Attach runs twice for the same clock.
    Detach();
    clock->AddUpdateListener(this, &OfferCountdown::UpdateTimer);
    // Shows the right time at once instead of the old text until the clock's next update.
    UpdateTimer(clock->SecondsLeft());
}

void OfferCountdown::Detach() const {
    if (clock) clock->RemoveUpdateListener(this);
}

void OfferCountdown::UpdateTimer(int time) const {
    timerText->SetText(IntExtension::ToTimeFormat(time));
}

}  // namespace tanwick::game
