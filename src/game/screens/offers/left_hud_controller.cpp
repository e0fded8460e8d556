/*
 * Keeps a HUD item for each running offer that found room, from the signal that starts it until it
 * stops or is bought. The controller creates the item and hands it the offer's clock, which then
 * drives the countdown. A tap travels back as OfferClick, on which the controller closes the open
 * popups and starts the offer's command with the same id and clock.
 */
#include "game/screens/offers/left_hud_controller.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/inject/signal_bus.h"
#include "game/foundation/clocks/alarm_offline_clock.h"
#include "game/hud/format/formatting.h"
#include "game/hud/popups/popups_controller.h"
#include "game/kit/kit.h"
#include "game/monetisation/catalogue/offer.h"
#include "game/monetisation/catalogue/visual_offer_settings.h"
#include "game/monetisation/signals.h"
#include "game/screens/offers/offer_pack_popup.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

LeftHudItem& LeftHudItem::Build(GameObject& object) {
    auto& item = object.AddComponent<LeftHudItem>();
    const auto root = kit::Widget(object).Size(170, 186);
    kit::Tappable(root)->Clicked.Subscribe(&item, &LeftHudItem::OpenOffer);
    item.background = kit::Icon(root, {}, 156).Pin(Anchor::Top);
    item.icon = kit::Icon(root, {}, 124).Pin(Anchor::Top, {0, -8});
    const auto countdown = kit::Box(root, "Countdown").DockBottom(46);
    kit::Shape(countdown, theme::kPill.face);
    item.timerText = kit::Label(countdown, {}, theme::kTiny.In(theme::kWhite)).Fill();
    return item;
}

void LeftHudItem::StartShow(std::string id, const MainScreenOfferSettings& look, AlarmOfflineClock& alarmClock) {
    offerId = std::move(id);
    clock = alarmClock;
    gameObject().SetName(offerId);
    background->SetSprite(look.background);
    icon->SetSprite(look.icon);
    // The clock now calls this item, so StopShow has to remove the listener before the object
    // goes.
    clock->AddUpdateListener(this, &LeftHudItem::UpdateTimer);
    // Shows the time at once, not only from the clock's next update.
    UpdateTimer(clock->SecondsLeft());
}

void LeftHudItem::StopShow() {
    clock->RemoveUpdateListener(this);
    gameObject().Destroy();
}

void LeftHudItem::UpdateTimer(int time) {
    timerText->SetText(IntExtension::ToTimeFormat(time));
}

void LeftHudController::Construct(SignalBus& signalBus) {
    signalBus.Subscribe<StartOfferSignal>(this, &LeftHudController::OnOfferStarted);
    signalBus.Subscribe<StopOfferSignal>(this, [this](const StopOfferSignal& stop) { StopTrackOffer(stop.offerId); });
    // A purchase ends the item just as a stop does. If both signals come for one offer, the second
    // finds no item and does nothing.
    signalBus.Subscribe<OfferPurchaseSuccessSignal>(
        this, [this](const OfferPurchaseSuccessSignal& purchase) { StopTrackOffer(purchase.Offer.offerId); });
}

void LeftHudController::OpenActiveOffer() {
    // The counter only grows, and the remainder picks the item: with three offers the counts 0, 1,
    // 2, 3 open items 0, 1, 2, 0. Taking the current size keeps the index valid after an offer has
    // left.
    if (!offers.empty()) offers[activeOfferCount++ % offers.size()]->OpenOffer();
}

void LeftHudController::OnOfferStarted(const StartOfferSignal& signal) {
    // An offer over the limit is dropped, not queued: with a limit of 3 and three items shown, a
    // fourth gets no item even when a place becomes free later.
    if (std::ssize(offers) >= ZandorWrapper::ConfigManager().GetConfig().countOffersInMainScreen) return;
    const ShopOfferItemData* look = visualOfferSettings->Find(signal.Offer.offerId);
    // Checked before anything is created, so an offer without a look leaves no half-made item
    // behind.
    if (!look || !look->mainScreenOfferSettings) return Log::Error("Don't find visual settings in offer data");

    LeftHudItem& item = Instantiate(LeftHudItem::Build, gameObject());
    item.StartShow(signal.Offer.offerId, *look->mainScreenOfferSettings, signal.AlarmClock);
    item.OfferClick.Subscribe(this, &LeftHudController::ShowOfferPopup);
    offers.emplace_back(item);
}

void LeftHudController::StopTrackOffer(std::string_view offerId) {
    const auto item = std::ranges::find_if(offers, [&](const auto& offer) { return offer->OfferId() == offerId; });
    if (item == offers.end()) return;
    (*item)->StopShow();
    // Goes last, because StopShow is reached through this entry.
    offers.erase(item);
}

void LeftHudController::ShowOfferPopup(const std::string& offerId, AlarmOfflineClock& alarmOfflineClock) {
    popupsController->CloseAll();
    startOffer->Execute(offerId, alarmOfflineClock);
}

}  // namespace tanwick::game
