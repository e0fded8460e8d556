#include "game/guides/guide_manager.h"

#include <array>

#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/prefs/user_data_provider.h"

namespace tanwick::game {

bool GuideManager::IsGuideComplete(GuidesType type) const {
    const TutorialUserDataProvider& saved = userDataProvider.tutorialUserDataProvider;
    const std::array flags{&saved.mainGuide,         &saved.lockGuide,         &saved.mapUpgradeGuide,
                           &saved.softUpgradesGuide, &saved.mapWarehouseGuide, &saved.cameraScaleGuide,
                           &saved.rocketGuide,       &saved.x2BoostGuide,      &saved.inventoryGuide,
                           &saved.goalsGuide};
    return flags.at(static_cast<std::size_t>(type))->Value() || gameLevelService.CycledIndex() > 0;
}

}  // namespace tanwick::game
