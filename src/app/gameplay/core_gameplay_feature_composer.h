#pragma once

#include "engine/core/injection.h"
#include "game/foundation/lifecycle.h"
#include "game/progression/inventory/inventory_feature.h"

namespace tanwick::game {

/// Starts and stops the features that every level has.
class CoreGameplayFeatureComposer final : public IManuallyInitializable, public IManuallyDisposable {
public:
    void Initialize() override { inventoryFeature->Initialize(); }
    void Dispose() override { inventoryFeature->Dispose(); }

private:
    Inject<InventoryFeature> inventoryFeature;
};

}  // namespace tanwick::game
