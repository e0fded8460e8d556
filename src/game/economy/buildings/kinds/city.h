#pragma once

#include <memory>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/buildings/kinds/city_model.h"

namespace tanwick {
class Container;
class SignalBus;
}  // namespace tanwick

namespace tanwick::game {

class BuildingMaterialRenderer;

/// Sells whatever is delivered, glows once its sales have earned the next level, and grows with each level.
class City final : public BuildingBase {
public:
    static City& Build(GameObject& object);

    City(std::vector<Template<>> cityStages, GameObject& root, BuildingMaterialRenderer& cityMaterialRenderer);

    game::CityModel& CityModel() { return cityModel; }
    const game::CityModel& CityModel() const { return cityModel; }

    /// An editing aid: shows the first stage on a city that has no model.
    void PreviewFirstStage();

private:
    std::unique_ptr<BuildingModel> OnInitializeModel(const PlayStateData& playState) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void OnDelivered(ResourceStorage& storage, int amount);
    void OnLevelUp();
    void ShowStage();
    void OpenStage();

    Inject<SignalBus> signalBus;
    Inject<Container> instantiator;
    std::vector<Template<>> cityStages;
    GameObject& root;
    BuildingMaterialRenderer& cityMaterialRenderer;
    Ref<GameObject> currentCityStage;
    game::CityModel cityModel{*this};
};

}  // namespace tanwick::game
