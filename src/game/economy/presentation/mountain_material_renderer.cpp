/*
 * Recolours the cached materials of a mountain before they are put back on its renderers.
 */
#include "game/economy/presentation/mountain_material_renderer.h"

#include "engine/core/context.h"
#include "engine/core/random.h"
#include "game/economy/buildings/kinds/mountains.h"
#include "game/foundation/settings/sectors_settings.h"
#include "game/map/sectors/level_sector_info_provider.h"

namespace tanwick::game {
namespace {

struct MountainColors {
    // Kept outside the component so that mountains share one sequence; a generator in each would
    // restart at the seed and repeat the same colours.
    Random random{0};
};

}  // namespace

void MountainMaterialRenderer::SetOpenState() {
    const auto& sector = levelSectorInfoProvider->SectorsSettings().GetData(mountains.GetSector());
    Random& random = Global<MountainColors>().random;
    for (const Cached& cached : materialsMap) {
        for (const MaterialPtr& material : cached.materials)
            material->SetMainColor(sector.GetNextMountainColor(random));
    }
    // Comes last, as it hands the coloured materials to the renderers.
    BuildingMaterialRenderer::SetOpenState();
}

}  // namespace tanwick::game
