#pragma once

#include "app/gameplay/gameplay_composer.h"

namespace tanwick::game {

class UserLevelDataLayer;

/// Starts the level once the scene is composed, and passes the scene's life on to the composer.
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

private:
    Inject<GameplayComposer> gameplayComposer;
    Inject<GameLevelService> gameLevelService;
    Inject<UserLevelDataLayer> userLevelDataLayer;
};

}  // namespace tanwick::game
