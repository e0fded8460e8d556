/*
 * Ties production to the active state of the object: the generator starts when it is enabled and
 * stops when it is disabled. Mines and factories share this and differ in the model they ask the
 * builder for.
 */
#include "game/economy/buildings/kinds/producers.h"

#include "game/economy/buildings/building_model_builder.h"
#include "game/economy/presentation/building_shell.h"

namespace tanwick::game {

void ProductionBuilding::OnEnable() {
    // Needs no null check on the generator, since both kinds get one from `BuildProducer`. An
    // object enabled before it has a model stays idle until it is enabled again.
    if (HasModel()) Generator()->Start();
}

void ProductionBuilding::OnDisable() {
    if (HasModel()) Generator()->Stop();
}

ResourceMine& ResourceMine::Build(GameObject& object, std::string_view modelName) {
    BuildingShell::Add(object).AddWorkingModel(modelName);
    return object.AddComponent<ResourceMine>();
}

std::unique_ptr<BuildingModel> ResourceMine::OnInitializeModel(const PlayStateData&) {
    return modelBuilder->BuildMine(BuildingData());
}

ResourceFactory& ResourceFactory::Build(GameObject& object, std::string_view modelName) {
    BuildingShell::Add(object).AddWorkingModel(modelName);
    return object.AddComponent<ResourceFactory>();
}

std::unique_ptr<BuildingModel> ResourceFactory::OnInitializeModel(const PlayStateData&) {
    return modelBuilder->BuildFactory(BuildingData());
}

}  // namespace tanwick::game
