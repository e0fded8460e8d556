/*
 * Connects game signals and events to vibration presets. The constructor does all the wiring, and
 * from then on each event leads through its handler to UseHaptic, with no state kept here.
 */
#include "game/hud/haptics/haptic_manager.h"

#include "engine/host/device.h"
#include "engine/inject/signal_bus.h"
#include "game/economy/connections/connections_service.h"
#include "game/foundation/signals.h"
#include "game/map/map.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/progression/upgrades/buy_upgrade_command.h"

namespace tanwick::game {

HapticManager::HapticManager(SignalBus& signalBus, ConnectionsService& connectionsService, Map& map) {
    using enum HapticPreset;
    // Builds a handler with its preset fixed at subscription time. It takes no arguments, as the
    // preset does not depend on what the signal carries. It captures this, so no handler may be
    // called after the manager is gone.
    const auto play = [this](HapticPreset preset) { return [this, preset] { UseHaptic(preset); }; };

    signalBus.Subscribe<TryUnlockSectorSignal>(this, play(Success));
    signalBus.Subscribe<UpgradeInventoryItemSignal>(this, play(LightImpact));
    signalBus.Subscribe<UpgradeBuildingSignal>(this, play(LightImpact));
    signalBus.Subscribe<TryFinishLevelSignal>(this, play(Selection));
    signalBus.Subscribe<BuyUpgradeSignal>(this, play(LightImpact));
    signalBus.Subscribe<ClickHexWithoutPurchaseSignal>(this, play(SoftImpact));
    connectionsService.ConnectionAdded.Subscribe(this, play(LightImpact));
    connectionsService.ConnectionBroke.Subscribe(this, play(LightImpact));
    map.Opened.Subscribe(this, play(LightImpact));
}

void HapticManager::UseHaptic(HapticPreset type) const {
    Haptics::Play(type);
}

}  // namespace tanwick::game
