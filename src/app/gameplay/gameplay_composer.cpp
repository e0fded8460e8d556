/*
 * Holds the order in which the gameplay services start, tick and stop. Start lists a service once
 * its Initialize has returned, and Stop disposes it only if it is on that list, so Dispose can
 * follow a start that threw halfway. The order of Dispose is its own and not the reverse of
 * Initialize, so a new service needs a considered place in each.
 */
#include "app/gameplay/gameplay_composer.h"

#include <algorithm>

#include "app/gameplay/core_gameplay_feature_composer.h"
#include "app/gameplay/runtime_gameplay_feature_composer.h"
#include "engine/core/log.h"
#include "game/economy/boosts/booster_model.h"
#include "game/economy/connections/map_connection_input.h"
#include "game/economy/income/gpm_service.h"
#include "game/economy/quests/quests_service.h"
#include "game/foundation/clocks/interval_tick_service.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/migration/game_update_reward_giver.h"
#include "game/foundation/migration/user_data_migration_service.h"
#include "game/guides/guide_composer.h"
#include "game/hud/labels/prices/tiles_prices_ui.h"
#include "game/hud/labels/world_space_ui.h"
#include "game/hud/layout/hud_controller.h"
#include "game/hud/popups/popups_controller.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/input/map_open_input.h"
#include "game/map/input/map_user_input.h"
#include "game/map/map_composer.h"
#include "game/map/sectors/level_sector_info_provider.h"
#include "game/map/sectors/map_sectors.h"
#include "game/map/tiles/map_tile_color_painter.h"
#include "game/monetisation/offers/map_chest_offer_finder.h"
#include "game/monetisation/offers/offer_controller.h"
#include "game/progression/goals/goal_info_provider.h"
#include "game/progression/goals/goal_service.h"
#include "game/progression/upgrades/level_upgrades_service.h"

namespace tanwick::game {

template <class Service>
void GameplayComposer::Start(const Inject<Service>& service) {
    service->Initialize();
    // Reached only if Initialize did not throw, so a service that failed to start is not listed
    // and Stop passes over it.
    initialised.push_back(service.Get());
}

template <class Service>
void GameplayComposer::Stop(const Inject<Service>& service) {
    // Looks the service up by address, which is why one list can serve unrelated types.
    if (std::ranges::count(initialised, service.Get()) > 0) Guarded([&] { service->Dispose(); });
}

Task<> GameplayComposer::Initialize() {
    Start(gameLevelService);
    Start(goalInfoProvider);
    Start(levelSectorInfoProvider);
    // Migration comes before the update reward, and both come before the map and the HUD start, so
    // that those start from data already migrated.
    userDataMigrationService->TryMigrateUserData();
    gameUpdateRewardGiver->TryGiveRewardForUpdate();
    Start(mapTileColorPainter);
    Start(mapComposer);
    Start(levelUpgradesService);
    Start(goalService);
    Start(mapChestOfferFinder);
    Start(mapUserInput);
    Start(mapOpenInput);
    Start(questsService);
    Start(offerController);
    Start(dragCamera);
    Start(worldSpaceUI);
    Start(tilesPricesUI);
    Start(popupsController);
    Start(gpmService);
    Start(intervalTickService);
    Start(hudController);
    Start(boosterModel);
    Start(coreGameplayFeatureComposer);
    Start(runtimeGameplayFeatureComposer);
    Start(guideComposer);
    // Nothing above suspends. This statement is what makes the body a coroutine, so that a throw
    // from Start surfaces where the task is awaited.
    co_return;
}

void GameplayComposer::Tick() {
    mapConnectionInput->Tick();
    boosterModel->Tick();
    dragCamera->Tick();
    runtimeGameplayFeatureComposer->Tick();
    mapComposer->Tick();
}

void GameplayComposer::LateTick() {
    mapSectors->Tick();
    // The labels come in the late step, after Tick has run the camera and the map.
    worldSpaceUI->Tick();
    tilesPricesUI->Tick();
}

void GameplayComposer::Dispose() {
    // If dragCamera had thrown in Initialize, the list would end with offerController: this line
    // and the two map inputs would still be stopped, while the HUD and the popups would be
    // skipped.
    Stop(mapComposer);
    Stop(hudController);
    Stop(popupsController);
    Stop(mapOpenInput);
    Stop(mapUserInput);
    Stop(guideComposer);
    Stop(coreGameplayFeatureComposer);
    Stop(runtimeGameplayFeatureComposer);
    // The map composer is what initialises it.
    Guarded([&] { mapSectors->Dispose(); });
    Stop(mapTileColorPainter);
    Stop(dragCamera);
    Stop(offerController);
    Stop(gpmService);
    Stop(tilesPricesUI);
    // Disposed last and without a look at the list, since no Start call names it.
    sceneCancellationToken->Dispose();
}

void GameplayComposer::OnCutSceneEnd() {
    mapComposer->OnCutSceneEnd();
}

}  // namespace tanwick::game
