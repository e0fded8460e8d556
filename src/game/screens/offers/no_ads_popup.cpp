/*
 * Offers the removal of ads in a full-screen window that opens as a staged animation. On enabling,
 * the texts are filled from the catalogue, the moving parts are put in their starting places, and
 * a routine then brings in title, box, bonus, price and the way out in that order. Tweens go
 * through Play, so that disabling the window can end them. The buy button only asks for the
 * purchase; a success signal sends the rewards flying and closes the window.
 */
#include "game/screens/offers/no_ads_popup.h"

#include <algorithm>
#include <string>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/inject/signal_bus.h"
#include "engine/ui/graphics/graphic_tweens.h"
#include "engine/ui/rect_tweens.h"
#include "game/foundation/identity/constants.h"
#include "game/hud/bottom_bar/button_markers.h"
#include "game/hud/fly/fly_resource_controller.h"
#include "game/kit/kit.h"
#include "game/monetisation/catalogue/offer_settings.h"
#include "game/monetisation/offers/offer_controller.h"
#include "game/monetisation/offers/offer_helper.h"
#include "game/monetisation/signals.h"
#include "game/screens/chests/prize_effects.h"

namespace tanwick::game {
namespace {

using namespace Constants::ResourceConstant;

// Durations given to tweens are used as they stand, while those given to Overlap are halved:
// TIME_DELAY_TEXT of 0.3 s holds the next step for 0.15 s.
constexpr Seconds TIME_TO_SHOW_BACKGROUND{0.23f};
constexpr Seconds TIME_TO_BOX_ANIMATION{0.48f};
constexpr Seconds TIME_TO_SHOW_LIGHTING{0.4f};
constexpr Seconds TIME_LIGHTING{2.4f};
constexpr Seconds TIME_TO_TEXT_ANIMATION{0.43f};
constexpr Seconds TIME_TO_DESCRIPTION{0.43f};
constexpr Seconds TIME_TO_CANCEL{0.4f};
constexpr Seconds TIME_SHOW_SALE_PRICE{0.4f};
constexpr Seconds TIME_DELAY_TEXT{0.3f};
constexpr Seconds TIME_DELAY_CANCEL{2};
constexpr Seconds TIME_DELAY_BUTTON_PRICE{0.5f};
constexpr Seconds TIME_DELAY_TIME_TO_DESCRIPTION{0.4f};
constexpr Seconds TIME_DELAY_DESCRIPTION_BACKGROUND{0.2f};

// Where things come to rest, from the middle of the screen.
constexpr Vec2 kBoxPlace{0, 270};
constexpr Vec2 kBonusPlace{0, -50};
constexpr Vec2 kPricePlace{0, -590};
constexpr Vec2 kPriceSize{520, 150};
constexpr Vec2 kPriceBounce{0, 20};
constexpr Vec2 kSalePlace{-250, -500};
constexpr Vec2 kSaleSize{250, 90};
constexpr float kSaleTilt = 10;
constexpr Color kContainerColor = theme::kWhite.WithAlpha(0.14f);

/// Each step begins halfway through the one before it.
Task<> Overlap(Seconds step) {
    return Delay(step / 2);
}

std::string CountOf(const Offer& offer, std::string_view resource) {
    // The first entry for the resource counts; an offer without one gives an empty text, not "0".
    const auto entry = std::ranges::find(offer.resources, resource, &ResourceOffer::resourcesId);
    return entry == offer.resources.end() ? "" : std::to_string(entry->count);
}

}  // namespace

NoAdsPopup& NoAdsPopup::Build(GameObject& object) {
    object.SetName("NoAds");
    auto& popup = object.AddComponent<NoAdsPopup>();
    const kit::ScreenParts screen = kit::FullScreen(object, theme::kNight);
    GameObject& stage = screen.safeArea;
    popup.imageBackground = screen.backdrop.Object().GetComponent<Image>();

    popup.starEffect = kit::Box(stage, "Stars").Fill();
    AddStageLights(*popup.starEffect, kBoxPlace);
    popup.lightingTransform = kit::Box(stage, "Light").Size(760).At(Anchor::Center, kBoxPlace);
    kit::Shine(*popup.lightingTransform, 760);
    popup.boxTransform = kit::Icon(stage, "shop/offer_no_ads", 520).At(Anchor::Center, kBoxPlace);
    popup.textTitle = {kit::Label(stage, "NO ADS", theme::Font{140}).Size(900, 170).At(Anchor::Center, {0, 740}),
                       kit::Label(stage, "FOREVER", theme::kTitle).Size(900, 90).At(Anchor::Center, {0, 620})};
    // Has no resting place here, because SetStartState and ShowDescription position it at each
    // opening.
    popup.textBonus = kit::Label(stage, "AND A BONUS", theme::kHeading.Outlined()).Size(900, 80).At(Anchor::Center);

    const auto container = kit::Box(stage, "Bonus").Size(820, 290).At(Anchor::Center, {0, -260});
    popup.descriptionContainer = kit::Shape(container, kContainerColor, 48);
    // Makes one line of the bonus, keeps the row for the animation and returns its label for
    // ShowOffer to fill. Rows 110 high with centres at 62 and -62 leave a gap of 14 between them
    // and 28 to the edges of the 290 high container.
    const auto addRow = [&](std::size_t index, Sprite icon, float y) -> Text& {
        const auto row = kit::Row(container).Size(740, 110).At(Anchor::Center, {0, y});
        popup.descriptionTransform[index] = row;
        kit::Icon(row, icon);
        return kit::Label(row, {}, theme::kHeading.Outlined()).Grow().Left();
    };
    popup.starDescriptionText = addRow(0, "star", 62);
    popup.crystalDescriptionText = addRow(1, "crystal", -62);
    popup.BuildPrices(stage);

    const auto cancel = kit::Box(stage, "Close").Size(460, 120).At(Anchor::Center, {0, -770});
    kit::Label(cancel, "No, thanks", theme::kLarge.In(theme::kWhite)).Fill();
    kit::Tappable(cancel)->Clicked.Subscribe(&popup, &NoAdsPopup::ClosePopup);
    popup.cancelTransform = cancel;
    return popup;
}

void NoAdsPopup::BuildPrices(GameObject& stage) {
    buyButton = kit::TextButton(stage, {}).Named("Buy").Size(kPriceSize.x, kPriceSize.y).At(Anchor::Center);
    // The result is not read here; a successful purchase arrives as a signal in PurchaseSuccess.
    buyButton->Clicked.Subscribe(this, [this] { offerController->TryBuyOffer(OFFER_ID); });

    // Size, place and tilt are set by SetStartState, since the opening changes all three.
    rectSale = kit::Box(stage, "Sale").At(Anchor::Center);
    imageSale = kit::Shape(*rectSale, theme::kOrange, 28);
    priceTextSale = kit::Label(*rectSale, {}, theme::kLarge.Outlined()).Fill();
    imageRedLine = kit::StrikeThrough(*rectSale, 200, 8);
}

void NoAdsPopup::OnEnable() {
    ShowOffer();
    // Must come before the routine, whose tweens start from whatever values the parts have.
    SetStartState();
    StartRoutine(OpenPopup());
    signalBus->Subscribe<OfferPurchaseSuccessSignal>(this, &NoAdsPopup::PurchaseSuccess);
}

void NoAdsPopup::OnDisable() {
    // Needed above all for the light, whose rotation has no end of its own. It also keeps tweens
    // of this opening from running on into the next one.
    for (const Tween& tween : tweens) tween.Kill();
    tweens.clear();
    signalBus->Unsubscribe<OfferPurchaseSuccessSignal>(this);
}

void NoAdsPopup::ShowOffer() {
    const Offer* offer = offerSettings->GetOffer(OFFER_ID);
    // Without the offer the labels keep the text they had.
    if (!offer) return Log::Error("The catalogue has no offer \"{}\"", OFFER_ID);
    buyButton->Caption().SetText(OfferHelper::GetOfferPriceString(*offer, *inGameSettings, *inAppService));
    priceTextSale->SetText(OfferHelper::GetOfferSaleString(*offer, *inGameSettings, *inAppService));
    starDescriptionText->SetText("+" + CountOf(*offer, StarGuid) + " ITEMS STARS");
    crystalDescriptionText->SetText("+" + CountOf(*offer, CrystalGuid) + " CRYSTALS");
}

void NoAdsPopup::PurchaseSuccess() {
    // Taken once, so both rewards start from the same point.
    const Vec3 centre = transform().Position();
    flyResourceController->FlyFrom(centre, CrystalGuid);
    // Stars fly to the inventory button, so they are skipped while that button is switched off.
    if (inventoryButtonMarker->gameObject().ActiveSelf()) {
        flyResourceController->Fly(centre, inventoryButtonMarker->transform().Position(), StarGuid);
    }
    ClosePopup();
}

/// Sets all that the opening moves, so it does not matter where an earlier one was cut off.
void NoAdsPopup::SetStartState() {
    const Vec2 screen = RectOf(*this).Size();
    for (const Ref<Text>& title : textTitle) title->SetColor(theme::kBlack.WithAlpha(0));
    for (const Ref<Image>& image : {imageBackground, descriptionContainer, imageSale, imageRedLine}) image->SetAlpha(0);
    for (const Ref<GameObject>& part :
         {lightingTransform, boxTransform, descriptionTransform[0], descriptionTransform[1], cancelTransform}) {
        part->transform().SetLocalScale(0);
    }
    starEffect->SetActive(false);
    // One screen width to the left of its resting place: on a screen 1080 wide the centre starts
    // at -1080. The label is 900 wide, so its right edge is at -630, beyond the screen's edge at
    // -540.
    RectOf(*textBonus).SetAnchoredPosition(kBonusPlace - Vec2(screen.x, 0));

    // Half a screen below the resting place: at a height of 1920 that is -590 - 960 = -1550, well
    // under the lower edge at -960.
    const Vec2 belowScreen = kPricePlace - Vec2(0, screen.y / 2);
    RectOf(*buyButton).SetAnchoredPosition(belowScreen);
    // The last opening may have left the high price small, tilted and off to the side; here it
    // gets back its full size and stands upright.
    RectOf(*rectSale).CenterAt(Anchor::Center, kPriceSize, belowScreen).SetLocalEulerAngles({});
}

// Each stage returns before its last tweens have ended, so the stages overlap. The waits add up to
// a little over 3 s before the way out begins to grow.
Task<> NoAdsPopup::OpenPopup() {
    co_await ShowTitle();
    co_await ShowBox();
    co_await ShowDescription();
    co_await ShowPrice();
    co_await ShowCancel();
}

Task<> NoAdsPopup::ShowTitle() {
    Play(FadeTo(*imageBackground, 1, TIME_TO_SHOW_BACKGROUND));
    for (const Ref<Text>& title : textTitle) Play(ColorTo(*title, theme::kGold, TIME_TO_SHOW_BACKGROUND));
    // The fade above takes 0.23 s but this waits only 0.15 s, so the box stage starts while the
    // title is still appearing.
    co_await Overlap(TIME_DELAY_TEXT);
}

Task<> NoAdsPopup::ShowBox() {
    Transform& light = lightingTransform->transform();
    Play(ScaleTo(light, 1, TIME_TO_SHOW_LIGHTING)).SetDelay(0.1s);
    // One turn in 2.4 s at an even speed, so the repeats join without a visible stop. It must not
    // be awaited, as it does not finish.
    Play(RotateBy(light, {0, 0, -360}, TIME_LIGHTING)).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    starEffect->SetActive(true);
    co_await Overlap(TIME_TO_SHOW_LIGHTING);
    Play(ScaleTo(boxTransform->transform(), 1, TIME_TO_BOX_ANIMATION)).SetEase(Ease::OutBack);
    co_await Overlap(TIME_TO_BOX_ANIMATION);
}

Task<> NoAdsPopup::ShowDescription() {
    Play(AnchorMoveTo(RectOf(*textBonus), kBonusPlace, TIME_TO_TEXT_ANIMATION)).SetEase(Ease::OutBack);
    co_await Overlap(TIME_TO_TEXT_ANIMATION);
    // Goes to the container's own colour and not to full opacity, as it is meant to stay a faint
    // plate with an alpha of 0.14.
    Play(ColorTo(*descriptionContainer, kContainerColor, TIME_TO_DESCRIPTION));
    co_await Overlap(TIME_DELAY_DESCRIPTION_BACKGROUND);
    for (const Ref<GameObject>& row : descriptionTransform) {
        Play(ScaleTo(row->transform(), 1, TIME_TO_DESCRIPTION)).SetEase(Ease::OutBack);
        // Waits inside the loop, so the second row starts 0.2 s after the first, and the price 0.2
        // s after the second.
        co_await Overlap(TIME_DELAY_TIME_TO_DESCRIPTION);
    }
}

/// The high price lands first, and the real one then knocks it aside.
Task<> NoAdsPopup::ShowPrice() {
    constexpr Seconds time = TIME_SHOW_SALE_PRICE;
    RectTransform& sale = RectOf(*rectSale);
    RectTransform& price = RectOf(*buyButton);
    Play(AnchorMoveTo(sale, kPricePlace + kPriceBounce, time));
    Play(FadeTo(*imageSale, 1, time)).SetDelay(time / 2);
    co_await Overlap(time);
    co_await Play(AnchorMoveTo(sale, kPricePlace, time / 2));
    // Leaves the high price alone for 0.25 s. Its fade, which starts 0.2 s into this stage and
    // takes 0.4 s, has ended by then.
    co_await Overlap(TIME_DELAY_BUTTON_PRICE);

    // Turn, move, shrink and strike-through share one duration, so they read as a single push
    // while the real price comes up from below.
    Play(RotateBy(sale, {0, 0, kSaleTilt}, time));
    Play(AnchorMoveTo(sale, kSalePlace, time));
    Play(SizeTo(sale, kSaleSize, time));
    Play(FadeTo(*imageRedLine, 1, time));
    // Kept in a variable because it is cut short below. It aims 20 above the resting place.
    const Tween rise = Play(AnchorMoveTo(price, kPricePlace + kPriceBounce, time));
    co_await Overlap(time);
    // Stops the rise after 0.2 of its 0.4 s; otherwise it and the next tween would both move the
    // button. The price then settles from wherever it has got to.
    rise.Kill();
    Play(AnchorMoveTo(price, kPricePlace, time / 2));
}

Task<> NoAdsPopup::ShowCancel() {
    // Halved like the other waits, so the player sees the price for 1 s before "No, thanks" starts
    // to grow from nothing.
    co_await Overlap(TIME_DELAY_CANCEL);
    Play(ScaleTo(cancelTransform->transform(), 1, TIME_TO_CANCEL)).SetEase(Ease::OutBack);
}

Tween NoAdsPopup::Play(const Tween& tween) {
    // Keeps a copy for OnDisable and returns another, on which the caller can set ease, delay or
    // loops, or which it can await or kill. Finished tweens stay in the list until the window is
    // disabled.
    return tweens.emplace_back(tween);
}

}  // namespace tanwick::game
