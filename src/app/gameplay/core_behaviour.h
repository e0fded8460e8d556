#pragma once

#include "engine/scene/component.h"

namespace tanwick {
class SceneContext;
}

namespace tanwick::game {

class GameplayDirector;
class UserDataProvider;

/// The root of the gameplay scene: builds the hierarchies, runs the container, starts the level and drives the
/// composer from the frame. A start that fails is fatal, so that a half-built level is neither played nor saved.
class CoreBehaviour final : public Component {
public:
    static void BuildScene(GameObject& root);

    explicit CoreBehaviour(SceneContext& sceneContext) : sceneContext(sceneContext) {}

    /// True once the level has started.
    bool IsPlaying() const { return playing; }

private:
    void Start() override { StartUp(); }
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Task<> StartUp();
    void ComposeScene();
    void PlayIntroOnce();
    void EndIntro();

    Inject<GameplayDirector> gameplayDirector;
    Inject<UserDataProvider> userDataProvider;
    SceneContext& sceneContext;
    bool playing = false;
};

}  // namespace tanwick::game
