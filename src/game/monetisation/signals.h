#pragma once

#include <string>

namespace tanwick::game {

class AlarmOfflineClock;
struct Offer;

// The signals of the gameplay scene.

struct StartOfferSignal {
    const game::Offer& Offer;
    /// It lasts as long as the scene, also after the offer has ended.
    AlarmOfflineClock& AlarmClock;
};

/// An offer's time has run out. Buying one does not fire this.
struct StopOfferSignal {
    std::string offerId;
};

// The signals of the application.

/// An offer has been paid for. It is granted and saved within the firing.
struct OfferPurchaseSuccessSignal {
    const game::Offer& Offer;
};

struct InAppInitializationSignal {};

}  // namespace tanwick::game
