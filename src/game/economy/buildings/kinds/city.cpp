/*
 * Shows a city at its current level and reacts to what is delivered. Enabling subscribes to the
 * storages, the level and the opening, and disabling undoes it; both do nothing without a model,
 * so the model must be there before the object is enabled. A delivery is announced by signal, and
 * the exchange count is then compared with the price of the next level. A level-up swaps the
 * stage.
 */
#include "game/economy/buildings/kinds/city.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/async/waits.h"
#include "engine/inject/container.h"
#include "engine/render/models/model_view.h"
#include "game/economy/buildings/building_model_builder.h"
#include "game/economy/presentation/building_effect.h"
#include "game/economy/presentation/building_material_renderer.h"
#include "game/economy/presentation/building_shell.h"
#include "game/foundation/signals.h"

namespace tanwick::game {
namespace {

constexpr int kStageCount = 5;

Template<> StageTemplate(int stage) {
    return [stage](GameObject& object) -> GameObject& {
        object.SetName("Stage " + std::to_string(stage));
        AddBuildingModel(object, "city_" + std::to_string(stage));
        return object;
    };
}

}  // namespace

City& City::Build(GameObject& object) {
    const BuildingShell shell = BuildingShell::Add(object);
    std::vector<Template<>> stages;
    // Stages are numbered from 1 but stored from 0, so `city_1` is at index 0.
    for (int stage = 1; stage <= kStageCount; ++stage) stages.push_back(StageTemplate(stage));
    return object.AddComponent<City>(std::move(stages), shell.body,
                                     shell.body.AddComponent<ManualBuildingMaterialRenderer>());
}

City::City(std::vector<Template<>> cityStages, GameObject& root, BuildingMaterialRenderer& cityMaterialRenderer)
    : cityStages(std::move(cityStages)), root(root), cityMaterialRenderer(cityMaterialRenderer) {}

void City::PreviewFirstStage() {
    Instantiate(cityStages.front(), root);
}

std::unique_ptr<BuildingModel> City::OnInitializeModel(const PlayStateData&) {
    return modelBuilder->BuildCity(BuildingData());
}

void City::OnEnable() {
    // A city that is only previewed has no model, and the getters below would throw.
    if (!HasModel()) return;
    for (const StoragePtr& storage : Connectable().InTransfers()) {
        storage->AddedOrRemoved.Subscribe(this, &City::OnDelivered);
    }
    Level().OnLevelUp.Subscribe(this, &City::OnLevelUp);
    Model().Opened.Subscribe(this, &City::OpenStage);
    // Also runs when the city is enabled again, which catches up with a level-up or opening missed
    // while it was unsubscribed.
    ShowStage();
}

void City::Start() {
    // `IncomePerMinute` scales by this same window, so the two must use one constant.
    Every(*this, CityModel::kIncomeWindow, [this] { cityModel.CloseIncomeWindow(); });
}

void City::OnDisable() {
    if (!HasModel()) return;
    for (const StoragePtr& storage : Connectable().InTransfers()) storage->AddedOrRemoved.Unsubscribe(this);
    Level().OnLevelUp.Unsubscribe(this);
    Model().Opened.Unsubscribe(this);
}

void City::OnDelivered(ResourceStorage& storage, int amount) {
    // Fired before the checks, so deliveries at the last level are announced too, and coins a
    // receiver adds while handling it are counted below.
    signalBus->Fire(CompleteConnectionTransferToCitySignal{storage.Resource(), amount, cityModel});
    // Must come first, since asking for the next target throws at the last level.
    if (Level().IsMaxLevelReached()) return;
    if (cityModel.ExchangeStorage().Count() >= cityModel.NextLevelTargetExchangeCount()) {
        BuildingEffect().AddGradient(EffectGradientType::Selection, EffectGradientFrom::City);
    }
}

void City::OnLevelUp() {
    // The glow stood for the target just paid. It returns with a delivery that finds the new
    // target met.
    BuildingEffect().RemoveGradient(EffectGradientFrom::City);
    ShowStage();
}

void City::ShowStage() {
    if (currentCityStage) currentCityStage->Destroy();
    // Levels past the last stage keep that stage: with five stages, level 1 gives index 0 and
    // level 7 gives 4. A level below 1 makes `at` throw.
    const int index = std::min(Level().Level(), static_cast<int>(cityStages.size())) - 1;
    currentCityStage = instantiator->Instantiate(cityStages.at(index), root);
    cityMaterialRenderer.CacheAndSetClosedState(*currentCityStage);
    // The new stage has just been set to its closed look, so an open city must be opened again
    // visually.
    if (Open()) OpenStage();
}

void City::OpenStage() {
    cityMaterialRenderer.SetOpenState();
    // A city is alive whether or not anything is delivered.
    for (auto* model : currentCityStage->GetComponentsInChildren<ModelView>()) model->SetWorking(true);
}

}  // namespace tanwick::game
