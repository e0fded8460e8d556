#pragma once

#include <memory>

#include "engine/async/task.h"

namespace tanwick {
struct SceneLoad;
}

namespace tanwick::game {

/// One load of the gameplay scene, whose activation is held back until it is asked for.
class CustomSceneLoader {
public:
    /// Ends when the scene is ready to be activated.
    Task<> StartLoadingGameplayScene();
    void ActiveScene();

private:
    std::shared_ptr<SceneLoad> operation;
};

}  // namespace tanwick::game
