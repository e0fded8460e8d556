/*
 * Asks the optional features at Initialize whether they can be enabled, and keeps those that can
 * in a list for Tick to walk. The answer is not asked again, so a feature that becomes available
 * later is not ticked.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/core/injection.h"
#include "game/progression/investor/investor_feature.h"
#include "game/progression/map_chests/map_chest_feature.h"

namespace tanwick::game {

/// Starts and ticks those of the optional features that can be enabled.
class RuntimeGameplayFeatureComposer final : public IManuallyInitializable,
                                             public IManuallyTickable,
                                             public IManuallyDisposable {
public:
    void Initialize() override {
        for (IRuntimeGameplayFeature* feature : Features()) {
            if (!feature->CanBeEnabled()) continue;
            feature->Initialize();
            enabledFeatures.push_back(feature);
        }
    }

    void Tick() override {
        for (IRuntimeGameplayFeature* feature : enabledFeatures) feature->Tick();
    }

    void Dispose() override {
        // Goes through all the features, not just the enabled ones, so a feature must accept
        // Dispose without an earlier Initialize.
        for (IRuntimeGameplayFeature* feature : Features()) feature->Dispose();
    }

private:
    // The order here is also the order of starting and ticking. A new feature must raise the
    // array's size as well.
    std::array<IRuntimeGameplayFeature*, 2> Features() const { return {&*mapChestFeature, &*investorFeature}; }

    Inject<MapChestFeature> mapChestFeature;
    Inject<InvestorFeature> investorFeature;
    std::vector<IRuntimeGameplayFeature*> enabledFeatures;
};

}  // namespace tanwick::game
