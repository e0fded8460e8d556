#pragma once

#include "engine/core/owner.h"
#include "engine/host/host.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class ConnectionsService;
class Map;

/// Confirms the player's actions with short vibrations, while vibration is switched on.
class HapticManager final : public Owner {
public:
    HapticManager(SignalBus& signalBus, ConnectionsService& connectionsService, Map& map);

    void Dispose() { EndLife(); }
    void UseHaptic(HapticPreset type) const;
};

}  // namespace tanwick::game
