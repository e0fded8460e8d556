#pragma once

#include "engine/scene/component.h"

namespace tanwick::game {

class UIHierarchyProvider;

/// Asks for an interstitial once the screen has not been touched for a while and no window is open.
class InterInactive final : public Component {
public:
    void Start() override;

private:
    Task<> CountCycles();

    Inject<UIHierarchyProvider> uiHierarchyProvider;
    int countCycle = 36;
    /// Since the last touch or request.
    int currentCycle = 0;
};

}  // namespace tanwick::game
