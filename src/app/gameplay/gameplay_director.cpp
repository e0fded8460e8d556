/*
 * Runs the steps that open a level and decides when ads may appear. StartCore relies on services
 * that Initialize has already started through the composer. While ads are held back, TurnOnAds
 * listens to the map's Opened event; once enough tiles are open it applies the player's ad
 * setting, stops listening and clears the stored flag, so that later levels skip the wait.
 */
#include "app/gameplay/gameplay_director.h"

#include <utility>

#include "engine/core/context.h"
#include "game/economy/income/gpm_service.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/levels/user_level_data_layer.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/guides/guide_manager.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/map.h"
#include "game/map/sectors/map_sectors.h"
#include "game/monetisation/ads/zandor_wrapper_app.h"
#include "game/sdk/analytics/analytic_service.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

// With 14 tiles open the ads stay off; with 15 they may come on.
constexpr int kOpenTilesBeforeAds = 15;

/// Outlasts the scene, and so its director.
struct Launch {
    bool isFirstStart = true;
};

void SetAdsBasedOnNoAds() {
    // Read afresh on each call, so a player who gets no-ads during the wait still sees none when
    // TurnOnAds runs.
    const bool showAds = !PlayerPrefsService::IsNoAds();
    ZandorWrapper::AdsManager().SetIsInterstitialEnable(showAds);
    ZandorWrapperApp::SetBannerEnable(showAds);
}

}  // namespace

void GameplayDirector::StartCore() {
    TryStartAds();
    userLevelDataLayer->SetCurrentLevel(gameLevelService->CurrentLevelGuid());
    AnalyticsCall();
    SetCameraPosition();
    TryStartCameraAnimation();
}

void GameplayDirector::TryStartAds() {
    SetAdsBasedOnNoAds();
    // Nothing to hold back if the player has no-ads, or if the wait is already over. Otherwise the
    // next lines undo what was just switched on.
    if (PlayerPrefsService::IsNoAds() || !PlayerPrefsService::IsAdsDisableOnStarted()) return;
    ZandorWrapperApp::SetBannerEnable(false);
    ZandorWrapper::AdsManager().SetIsInterstitialEnable(false);
    map->Opened.Subscribe(this, &GameplayDirector::TurnOnAds);
}

void GameplayDirector::TurnOnAds() {
    if (map->OpenTileCount() < kOpenTilesBeforeAds) return;
    map->Opened.Unsubscribe(this, &GameplayDirector::TurnOnAds);
    SetAdsBasedOnNoAds();
    PlayerPrefsService::SetIsAdsDisableOnStarted(false);
}

void GameplayDirector::AnalyticsCall() {
    // The exchange yields true for the first level of a run and false for later ones, so the
    // application's loading is tracked once.
    if (std::exchange(Global<Launch>().isFirstStart, false)) ZandorWrapper::AnalyticsManager().TrackApplicationLoaded();
    analyticService->TrackLevelStart(mapSectors->Current(), -1, true);
    analyticService->TrackChunkStarted(*map, mapSectors->Current(), gpmService->GPM());
}

void GameplayDirector::SetCameraPosition() {
    dragCamera->MoveCameraToHex(gameLevelService->CurrentLevelData().cameraHexPosition);
}

void GameplayDirector::TryStartCameraAnimation() {
    // With a guide under way, the camera stays where SetCameraPosition has put it.
    if (guideManager->IsAnyGuideStarted()) return;
    dragCamera->StartLevelEnterAnimation([this] { SetCameraPosition(); });
}

}  // namespace tanwick::game
