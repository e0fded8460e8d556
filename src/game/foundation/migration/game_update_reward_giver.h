#pragma once

#include "engine/core/injection.h"
#include "engine/core/owner.h"

namespace tanwick::game {

class BuildingsSettings;
class FlyResourceController;
class GameLevelService;
class GameUpdateRewardPopup;
class GlobalResourceStorage;
class LevelSectorInfoProvider;
class UIHierarchyProvider;
class UserDataProvider;

/// Thanks a player who comes from an earlier version with about the coins that their progress on the current level
/// has cost, and some crystals. It is offered at every start until it is claimed.
class GameUpdateRewardGiver final : public Owner {
public:
    void TryGiveRewardForUpdate();

private:
    int CalculateCoinsToGive(int previouslyOpenedTiles) const;
    static int CalculateCrystalsToGive() { return 100; }
    void OnClaimButtonClicked();
    GameUpdateRewardPopup& Popup() const;

    Inject<UIHierarchyProvider> uiHierarchyProvider;
    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<UserDataProvider> userDataProvider;
    Inject<LevelSectorInfoProvider> levelSectorInfoProvider;
    Inject<GameLevelService> gameLevelService;
    Inject<BuildingsSettings> buildingsSettings;
    Inject<FlyResourceController> flyResourceController;

    int coinsToGive = 0;
    int crystalsToGive = 0;
};

}  // namespace tanwick::game
