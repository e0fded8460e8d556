#pragma once

#include "app/gameplay/gameplay_composer.h"

namespace tanwick::game {

class AnalyticService;
class GPMService;
class GuideManager;
class Map;
class UserLevelDataLayer;

/// Starts the level once the scene is composed, and passes the scene's life on to the composer. A new player
/// is shown no banner and no interstitial until fifteen tiles of the map are open.
class GameplayDirector final : public Owner,
                               public IAsyncManuallyInitializable,
                               public IManuallyTickable,
                               public IManuallyLateTickable,
                               public IManuallyDisposable {
public:
    Task<> Initialize() override { return gameplayComposer->Initialize(); }
    void Tick() override { gameplayComposer->Tick(); }
    void LateTick() override { gameplayComposer->LateTick(); }
    void Dispose() override { gameplayComposer->Dispose(); }

    void StartCore();
    void OnCutSceneEnd() { gameplayComposer->OnCutSceneEnd(); }

private:
    void TryStartAds();
    void TurnOnAds();
    void AnalyticsCall();
    void SetCameraPosition();
    void TryStartCameraAnimation();

    Inject<GameplayComposer> gameplayComposer;
    Inject<GameLevelService> gameLevelService;
    Inject<Map> map;
    Inject<UserLevelDataLayer> userLevelDataLayer;
    Inject<MapSectors> mapSectors;
    Inject<DragCamera> dragCamera;
    Inject<AnalyticService> analyticService;
    Inject<GPMService> gpmService;
    Inject<GuideManager> guideManager;
};

}  // namespace tanwick::game
