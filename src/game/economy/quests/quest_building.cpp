/*
 * Builds a quest site and ties its quest, its animations and its link blocker together. The
 * quest's activity drives the animation, and the end of the hide animation switches the whole
 * object off. The blocker is released as soon as hiding begins, so links can pass while the site
 * is still shrinking.
 */
#include "game/economy/quests/quest_building.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "game/economy/buildings/building_model_builder.h"
#include "game/economy/presentation/building_shell.h"
#include "game/economy/prices/calculate_resource_price.h"
#include "game/economy/quests/quest_animations.h"
#include "game/economy/quests/quests_service.h"
#include "game/foundation/identity/constants.h"
#include "game/map/connection_blocker.h"

namespace tanwick::game {
namespace {

constexpr float kAwardMultiplier = 2;

}  // namespace

QuestBuilding& QuestBuilding::Build(GameObject& object, std::string_view modelName) {
    const BuildingShell shell = BuildingShell::Add(object);
    shell.AddWorkingModel(modelName);
    return object.AddComponent<QuestBuilding>(QuestAnimations::Add(object, shell.look.transform()), shell.blocker);
}

void QuestBuilding::SetMoneyAwards() {
    // Only an award in coins is recalculated; a quest without one keeps its awards as they are.
    const auto coins = std::ranges::find(awards, Constants::ResourceConstant::CoinGuid, &PriceAward::currency);
    if (coins == awards.end()) return;
    // Starts from 0, so the listed amount is replaced and a repeated call does not add up. Tasks
    // that sell for 30 and 50 with the multiplier included give an award of 80.
    coins->amount = 0;
    for (const PriceAward& task : tasks) {
        const PriceAward price = calculateResourcePrice->CalculateAward(task.currency, task.amount, kAwardMultiplier);
        coins->amount = SaturatingAdd(coins->amount, price.amount);
    }
}

void QuestBuilding::OnHide() {
    connectionBlocker.SetOn(false);
}

std::unique_ptr<BuildingModel> QuestBuilding::OnInitializeModel(const PlayStateData&) {
    questModel.lockBySector = lockedSector;
    questModel.openHexesCountAfterUnlockSectorRequired = openHexesCountAfterUnlockSector;
    questModel.repeatRequiredOpenHexesCount = repeatOpenHexesCount;
    questModel.repeatRequiredInterval = repeatInterval;
    questModel.ActiveChanged.Subscribe(this, &QuestBuilding::OnActiveChanged);
    // The model gets its lock and repeat settings first, so the service receives it complete.
    questsService->Add(questModel);
    questAnimations.SetQuestModel(questModel);
    questAnimations.OnCompleted.Subscribe(this, &QuestBuilding::OnHideAnimationComplete);

    auto model = modelBuilder->BuildQuest(BuildingData(), tasks);
    // First of all who listen, so that they see the award that will be paid.
    model->Opened.Subscribe(this, &QuestBuilding::SetMoneyAwards);
    return model;
}

void QuestBuilding::OnActiveChanged() {
    // A site that comes back before it has vanished must stand in the way of links again.
    if (questModel.IsActive()) connectionBlocker.SetOn(true);
}

void QuestBuilding::OnHideAnimationComplete() {
    gameObject().SetActive(false);
    // Undoes OnHide, so that the site blocks links again the next time it is shown.
    connectionBlocker.SetOn(true);
}

}  // namespace tanwick::game
