/*
 * Runs the two scenes that lead into gameplay. On first entry, service start-up, the gameplay load
 * and the splashes overlap, and the new scene is activated once they have all finished and the bar
 * has been hurried to its end. The reload scene does the same with only the bar and the load. In
 * both, the loader is a local of the coroutine, whose last act is to release the activation.
 */
#include "app/splash/scene_managers.h"

#include "app/splash/custom_scene_loader.h"
#include "app/splash/splash_view.h"
#include "engine/async/waits.h"
#include "engine/host/device.h"
#include "engine/inject/scene_context.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/kit/kit.h"
#include "game/monetisation/purchases/in_app_service.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

void FirstEnterSceneManager::BuildScene(GameObject& root) {
    GameObject& canvas = Canvas::Create(root, "Canvas", theme::order::kHud).gameObject();
    auto& manager = canvas.AddComponent<FirstEnterSceneManager>();
    kit::Backdrop(canvas, theme::kCream);

    const auto logo = kit::Icon(canvas, "brand/publisher_logo", 460).Named("Logo").At(Anchor::Center, {0, 110});
    logo.Rect().SetLocalScale(0.85f);
    manager.brennickImage = logo;
    manager.brennickName = kit::Label(logo, "BRENNICK", theme::kHuge).At(Anchor::Bottom, {0, -90});
    manager.splashView = Instantiate(SplashView::Build, canvas);

    // The scene is drawn once before it starts.
    manager.splashView->gameObject().SetActive(false);
    manager.SetLogoAlpha(0);
    AppContainer().InjectHierarchy(canvas);
}

void FirstEnterSceneManager::Start() {
    SetGameValues();
    StartInitializationLogic();
}

void FirstEnterSceneManager::SetGameValues() {
    Time::SetTargetFrameRate(60);
    Haptics::SetEnabled(PlayerPrefsService::IsHaptic());
}

Task<> FirstEnterSceneManager::StartInitializationLogic() {
    // Each call runs up to its first wait and then returns, so the three overlap. Awaiting each
    // one where it is called would add up their times.
    const Task<> systems = InitNecessarySystems();
    CustomSceneLoader loader;
    const Task<> load = loader.StartLoadingGameplayScene();
    const Task<> splashes = ShowSplashes();

    co_await systems;
    co_await WhenAll({splashes, load});
    // The splashes do not wait for the bar, so this is what brings it to its end before the scene
    // changes.
    co_await splashView->ForceComplete();
    loader.ActiveScene();
}

Task<> FirstEnterSceneManager::InitNecessarySystems() {
    co_await WhenAll({WaitWrapperInit(), inAppService->Initialize()});
}

Task<> FirstEnterSceneManager::WaitWrapperInit() {
    while (!ZandorWrapper::IsInitialized()) co_await NextFrame();
    // The banner counts as enabled only when the configured value is exactly 1.
    ZandorWrapper::AdsManager().SetIsBannerEnable(ZandorWrapper::ConfigManager().GetConfig().isBannerEnabled == 1);
}

Task<> FirstEnterSceneManager::ShowSplashes() {
    co_await ShowBrennickSplash();
    co_await ShowGameLoadingSplash();
}

Task<> FirstEnterSceneManager::ShowBrennickSplash() {
    splashView->gameObject().SetActive(false);
    SetLogoAlpha(0);

    const auto fade = [this](float from, float to) {
        return TweenValue(*this, from, to, 0.5s, [this](float alpha) { SetLogoAlpha(alpha); });
    };
    const Tween grow = ScaleTo(brennickImage->transform(), 1, 2s);
    // The fades and the pause take 0.5 + 1 + 0.5 = 2 seconds, the same as the growth from 0.85 to
    // full size, so both end together.
    const Tween appear = Sequence(*this).Append(fade(0, 1)).AppendInterval(1s).Append(fade(1, 0));
    return WhenAll({grow.Completion(), appear.Completion()});
}

Task<> FirstEnterSceneManager::ShowGameLoadingSplash() {
    splashView->gameObject().SetActive(true);
    splashView->StartLoading();
    // An empty task counts as finished, so the splashes are over as soon as the bar has started.
    return {};
}

void FirstEnterSceneManager::SetLogoAlpha(float alpha) {
    brennickImage->SetAlpha(alpha);
    brennickName->SetAlpha(alpha);
}

void LevelReloadSceneManager::BuildScene(GameObject& root) {
    GameObject& canvas = Canvas::Create(root, "Canvas", theme::order::kHud).gameObject();
    canvas.AddComponent<LevelReloadSceneManager>().splashView = Instantiate(SplashView::Build, canvas);
}

Task<> LevelReloadSceneManager::Reload() {
    splashView->StartLoading();
    CustomSceneLoader loader;
    co_await loader.StartLoadingGameplayScene();
    co_await splashView->ForceComplete();
    loader.ActiveScene();
}

}  // namespace tanwick::game
