#pragma once

#include "engine/scene/component.h"

namespace tanwick {
class Image;
class Text;
}  // namespace tanwick

namespace tanwick::game {

class IInAppService;
class SplashView;

/// Runs the first scene: the publisher's logo, then the loading bar, until all that the game needs is ready.
class FirstEnterSceneManager final : public Component {
public:
    static void BuildScene(GameObject& root);

    void Start() override;

private:
    static void SetGameValues();
    Task<> StartInitializationLogic();
    Task<> InitNecessarySystems();
    Task<> WaitWrapperInit();

    Task<> ShowSplashes();
    Task<> ShowBrennickSplash();
    Task<> ShowGameLoadingSplash();
    void SetLogoAlpha(float alpha);

    Inject<IInAppService> inAppService;
    Ref<Image> brennickImage;
    Ref<Text> brennickName;
    Ref<SplashView> splashView;
};

/// Runs the scene between two levels, which is the loading bar alone.
class LevelReloadSceneManager final : public Component {
public:
    static void BuildScene(GameObject& root);

    void Start() override { Reload(); }

private:
    Task<> Reload();

    Ref<SplashView> splashView;
};

}  // namespace tanwick::game
