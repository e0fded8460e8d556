#include "app/gameplay/gameplay_composer.h"

#include <algorithm>

#include "app/gameplay/core_gameplay_feature_composer.h"
#include "engine/core/log.h"
#include "game/economy/boosts/booster_model.h"
#include "game/economy/income/gpm_service.h"
#include "game/economy/quests/quests_service.h"
#include "game/foundation/clocks/interval_tick_service.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/progression/goals/goal_info_provider.h"
#include "game/progression/upgrades/level_upgrades_service.h"

namespace tanwick::game {

template <class Service>
void GameplayComposer::Start(const Inject<Service>& service) {
    service->Initialize();
    initialised.push_back(service.Get());
}

template <class Service>
void GameplayComposer::Stop(const Inject<Service>& service) {
    if (std::ranges::count(initialised, service.Get()) > 0) Guarded([&] { service->Dispose(); });
}

Task<> GameplayComposer::Initialize() {
    Start(gameLevelService);
    Start(goalInfoProvider);
    Start(levelUpgradesService);
    Start(questsService);
    Start(gpmService);
    Start(intervalTickService);
    Start(boosterModel);
    Start(coreGameplayFeatureComposer);
    co_return;
}

void GameplayComposer::Tick() {
    boosterModel->Tick();
}

void GameplayComposer::LateTick() {}

void GameplayComposer::Dispose() {
    Stop(coreGameplayFeatureComposer);
    Stop(gpmService);
    sceneCancellationToken->Dispose();
}

}  // namespace tanwick::game
