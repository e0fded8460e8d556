#pragma once

#include "engine/core/injection.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/game_object.h"
#include "game/monetisation/signals.h"

namespace tanwick::game {

/// A window about a running offer. It closes when any offer ends or is bought.
class RunningOfferWindow : public Component {
public:
    void CloseClick() { gameObject().SetActive(false); }

private:
    void OnEnable() final {
        signalBus->Subscribe<StopOfferSignal>(this, &RunningOfferWindow::CloseClick);
        signalBus->Subscribe<OfferPurchaseSuccessSignal>(this, &RunningOfferWindow::CloseClick);
    }
    void OnDisable() final {
        signalBus->Unsubscribe<StopOfferSignal>(this);
        signalBus->Unsubscribe<OfferPurchaseSuccessSignal>(this);
    }

    Inject<SignalBus> signalBus;
};

}  // namespace tanwick::game
