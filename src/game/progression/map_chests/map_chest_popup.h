#pragma once

#include "engine/scene/component.h"

namespace tanwick {
class Text;
}

namespace tanwick::game {

class FlyResourceController;
class GlobalResourceStorage;
class GPMService;
class HintPopup;
class IMapChestsSettings;

enum class MapChestType { Free, Reward };

/// Offers the coins and crystals of an opened map chest, at once or for an ad. Closing it forfeits them.
class MapChestPopup final : public Component {
public:
    static MapChestPopup& Build(GameObject& object);

    void Show(MapChestType kind);

private:
    int CalculateCoins(MapChestType kind) const;
    int CalculateCrystal(MapChestType kind) const;
    Task<> OnClickReward();
    void GetReward();

    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<IMapChestsSettings> settings;
    Inject<GPMService> gpmService;
    Inject<FlyResourceController> flyResourceController;

    Ref<GameObject> buttonFree;
    Ref<GameObject> buttonReward;
    Ref<Text> textCountCoins;
    Ref<Text> textCountCrystals;
    Ref<HintPopup> hintPopup;
    int countCoins = 0;
    int countCrystals = 0;
};

}  // namespace tanwick::game
