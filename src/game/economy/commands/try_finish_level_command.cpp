/*
 * Ends the level in two stages. The result and the step to the next level are recorded first,
 * without waiting; then the rocket flies, the screen fades, the money is withdrawn and the game
 * restarts.
 */
#include "game/economy/commands/try_finish_level_command.h"

#include <utility>

#include "engine/core/numbers.h"
#include "engine/host/preferences.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphics/graphic_tweens.h"
#include "engine/ui/graphics/image.h"
#include "game/economy/rocket/goal_building.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/levels/user_level_data_layer.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/hud/layout/hud_provider.h"
#include "game/map/map.h"
#include "game/sdk/analytics/analytic_service.h"

namespace tanwick::game {

Task<> TryFinishLevelCommand::Execute(TryFinishLevelSignal signal) {
    // The flag is set by the test itself, so a second signal that arrives during the animation
    // leaves at once.
    if (std::exchange(finished, true)) co_return;
    RecordCompletion(signal.sector);
    signalBus->Fire<FinishLevelSignal>();

    GoalBuilding* rocket = map->FindRocket();
    // With no rocket on the map the level still counts as completed, but there is no fade,
    // withdrawal or restart from here.
    if (!rocket) co_return;

    // Still unseen, it keeps all touches from the level that is leaving.
    Image& fade = uiHierarchyProvider->hudProvider->FadeImage();
    fade.gameObject().SetActive(true);
    fade.SetAlpha(0);
    co_await rocket->StartFlyAnimation();
    co_await FadeTo(fade, 1, 1s);

    globalResourceStorage->WithdrawMoney(globalResourceStorage->Money().Count(),
                                         Constants::AnalyticConstant::Withdraw::FINISH_LEVEL);
    gameLevelService->RestartWithSplashScreen();
}

void TryFinishLevelCommand::RecordCompletion(int sector) {
    // Reported before anything moves on: the file name and continent number read here must still
    // be those of the finished level.
    analyticService->TrackLevelCompleted(gameLevelService->CurrentLevelFilename(), sector,
                                         PlayerPrefsService::ContinentNumber(), true);
    PlayerPrefsService::SetRewardedOnLevelCount(0);
    PlayerPrefsService::SetInterOnLevelCount(0);
    // For the same reason the GUID is taken before SetNextLevel changes the current level.
    userLevelDataLayer->AddCompletedLevel(gameLevelService->CurrentLevelGuid());
    gameLevelService->SetNextLevel();
    // At the largest int the counter stays put and does not wrap.
    PlayerPrefsService::SetTotalOpenSector(SaturatingAdd(PlayerPrefsService::TotalOpenSector(), 1));
    PlayerPrefsService::SetContinentNumber(SaturatingAdd(PlayerPrefsService::ContinentNumber(), 1));
    Prefs().Flush();
}

}  // namespace tanwick::game
