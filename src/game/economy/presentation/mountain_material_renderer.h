#pragma once

#include "game/economy/presentation/building_material_renderer.h"

namespace tanwick::game {

class LevelSectorInfoProvider;
class Mountains;

/// Opens mountains in the colours of their sector, which come in the same order in every run.
class MountainMaterialRenderer final : public BuildingMaterialRenderer {
public:
    explicit MountainMaterialRenderer(const Mountains& mountains) : mountains(mountains) {}

    void SetOpenState() override;

private:
    Inject<LevelSectorInfoProvider> levelSectorInfoProvider;
    const Mountains& mountains;
};

}  // namespace tanwick::game
