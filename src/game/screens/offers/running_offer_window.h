#pragma once

#include "engine/core/injection.h"
#include "engine/scene/game_object.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

/// A window about a running offer. It closes when any offer ends or is bought.
class RunningOfferWindow : public Component {
public:
    void CloseClick() { gameObject().SetActive(false); }

private:
    void OnEnable() final;
    void OnDisable() final;

    Inject<SignalBus> signalBus;
};

}  // namespace tanwick::game
