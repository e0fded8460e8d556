/*
 * Takes the gameplay scene from an empty root to a running level, then feeds it frames. StartUp
 * composes the scene, awaits the director, starts the level and sets playing, the flag that lets
 * Update and LateUpdate through. With or without an intro to play, the way on leads through
 * EndIntro.
 */
#include "app/gameplay/core_behaviour.h"

#include "app/gameplay/gameplay_director.h"
#include "app/gameplay/hierarchies.h"
#include "app/installers/installers.h"
#include "app/intro/cut_scene_controller.h"
#include "app/intro/intro.h"
#include "engine/animation/timeline.h"
#include "engine/core/log.h"
#include "engine/inject/scene_context.h"
#include "engine/render/camera_rig.h"
#include "game/foundation/prefs/user_data_provider.h"

namespace tanwick::game {

void CoreBehaviour::BuildScene(GameObject& root) {
    // The context is made first, because CoreBehaviour keeps a reference to it.
    auto& context = root.AddChild("SceneContext").AddComponent<SceneContext>(GameplayInstaller::InstallBindings);
    root.AddChild("Core").AddComponent<CoreBehaviour>(context);
}

void CoreBehaviour::Update() {
    // Frames may arrive while StartUp is suspended at its co_await, so ticks wait for the flag.
    if (playing) gameplayDirector->Tick();
}

void CoreBehaviour::LateUpdate() {
    if (playing) gameplayDirector->LateTick();
}

void CoreBehaviour::OnDestroy() {
    if (gameplayDirector) gameplayDirector->Dispose();
}

Task<> CoreBehaviour::StartUp() {
    try {
        ComposeScene();
        co_await gameplayDirector->Initialize();
        Log::Warning("Start core");
        gameplayDirector->StartCore();
        PlayIntroOnce();
        // Set last, so that a throw in an earlier step leaves it false.
        playing = true;
    } catch (const std::exception& error) {
        sceneContext.Halt();
        gameObject().SetActive(false);
        Log::Exception(std::make_exception_ptr(FatalError(error.what())));
    }
}

void CoreBehaviour::ComposeScene() {
    // Both stay inactive until the container has run, so that every hook finds its collaborators.
    auto& world = InstantiateInactive(BuildWorldHierarchy, gameObject());
    auto& ui = InstantiateInactive(BuildUIHierarchy, gameObject());
    sceneContext.Run();
    world.gameObject().SetActive(true);
    ui.gameObject().SetActive(true);
}

void CoreBehaviour::PlayIntroOnce() {
    const BoolPref& shown = userDataProvider->levelUserDataProvider.hasCutSceneBeenShowed;
    if (shown.Value()) return EndIntro();

    const auto build = [this](GameObject& object) -> auto& { return BuildIntro(object, sceneContext.Services()); };
    CutSceneController& intro = Instantiate(build, gameObject());
    intro.Init();
    // Marked when the intro starts, not when it ends, so an intro cut short still counts as shown.
    shown.SetValue(true);
    intro.Player()->Stopped.Subscribe(this, [this, &intro] {
        EndIntro();
        intro.gameObject().Destroy();
    });
}

void CoreBehaviour::EndIntro() {
    const Camera* camera = Camera::Main();
    // Without a main camera, or without a brain on it, there is nothing to remove. The director is
    // told either way.
    if (auto* brain = camera ? camera->gameObject().GetComponent<CameraBrain>() : nullptr) brain->Destroy();
    gameplayDirector->OnCutSceneEnd();
}

}  // namespace tanwick::game
