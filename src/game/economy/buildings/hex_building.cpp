/*
 * Guards what a building receives after construction: first its settings record, then its model.
 * The getters throw with the object's path until that step is done, which points to the building
 * that was used too early.
 */
#include "game/economy/buildings/hex_building.h"

#include <stdexcept>

#include "engine/scene/game_object.h"
#include "game/economy/presentation/building_effect.h"
#include "game/economy/presentation/building_views.h"

namespace tanwick::game {

const BuildingsSettings::BuildingData& BuildingBase::BuildingData() const {
    if (!buildingData) throw std::logic_error(gameObject().Path() + " has no settings record yet");
    return *buildingData;
}

BuildingEffect& BuildingBase::BuildingEffect() const {
    return gameObject().RequireComponent<game::BuildingEffect>();
}

BuildingModel& BuildingBase::Model() const {
    if (!model) throw std::logic_error(gameObject().Path() + " has no model yet");
    return *model;
}

BuildingModel& BuildingBase::InitializeModel(const PlayStateData& playState) {
    // The building owns the model, so a second call would destroy the first one and leave
    // references to it dangling.
    model = OnInitializeModel(playState);
    // Both views are optional. The second may sit on a child object.
    if (auto* view = gameObject().GetComponent<BuildingConnectableView>()) view->SetModel(*model);
    if (auto* view = gameObject().GetComponentInChildren<BuildingOpenView>()) view->SetModel(*model);
    return *model;
}

void BuildingBase::OnHide() {
    gameObject().SetActive(false);
}

}  // namespace tanwick::game
