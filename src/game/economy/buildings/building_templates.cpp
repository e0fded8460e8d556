/*
 * Turns a settings record into a function that equips an empty game object as a building. The
 * function names the object, adds the component for the record's kind and then gives that
 * component the record. The model is not made here: it comes with `InitializeModel`, which needs
 * the record in place.
 */
#include "game/economy/buildings/building_templates.h"

#include <stdexcept>

#include "game/economy/buildings/kinds/city.h"
#include "game/economy/buildings/kinds/mountains.h"
#include "game/economy/buildings/kinds/producers.h"
#include "game/economy/buildings/kinds/warehouse.h"
#include "game/economy/quests/quest_building.h"
#include "game/economy/rocket/goal_building.h"

namespace tanwick::game {
namespace {

BuildingBase& BuildKind(GameObject& object, const BuildingsSettings::BuildingData& data) {
    switch (data.buildingTypes) {
        case BuildingTypes::Mine: return ResourceMine::Build(object, data.sceneTemplate);
        case BuildingTypes::Factory: return ResourceFactory::Build(object, data.sceneTemplate);
        case BuildingTypes::Warehouse: return Warehouse::Build(object, data.sceneTemplate);
        case BuildingTypes::City: return City::Build(object);
        case BuildingTypes::Quest: return QuestBuilding::Build(object, data.sceneTemplate);
        case BuildingTypes::Goal: return GoalBuilding::Build(object, data.sceneTemplate);
        case BuildingTypes::Mountains: return Mountains::Build(object);
        // There is no default case, so a compiler can warn when a new kind is left out. Undefined
        // and out-of-range values both reach the throw.
        case BuildingTypes::Undefined: break;
    }
    throw std::invalid_argument("The building \"" + data.title + "\" is of no kind");
}

}  // namespace

Template<BuildingBase> BuildingTemplate(const BuildingsSettings::BuildingData& data) {
    return [&data](GameObject& object) -> BuildingBase& {
        object.SetName(data.title);
        BuildingBase& building = BuildKind(object, data);
        // The record arrives after `Build`, so a `Build` function must not call `BuildingData()`,
        // which would still throw. What it needs is passed as an argument.
        building.SetBuildingData(data);
        return building;
    };
}

}  // namespace tanwick::game
