/*
 * Ties the window's closing to two signals for just as long as it is enabled; both subscriptions
 * made in OnEnable are dropped in OnDisable, so reopening doesn't stack them.
 */
#include "game/screens/offers/running_offer_window.h"

#include "engine/inject/signal_bus.h"
#include "game/monetisation/signals.h"

namespace tanwick::game {

void RunningOfferWindow::OnEnable() {
    signalBus->Subscribe<StopOfferSignal>(this, &RunningOfferWindow::CloseClick);
    signalBus->Subscribe<OfferPurchaseSuccessSignal>(this, &RunningOfferWindow::CloseClick);
}

void RunningOfferWindow::OnDisable() {
    signalBus->Unsubscribe<StopOfferSignal>(this);
    signalBus->Unsubscribe<OfferPurchaseSuccessSignal>(this);
}

}  // namespace tanwick::game
