#pragma once

#include "engine/async/task.h"
#include "engine/core/injection.h"
#include "engine/core/owner.h"
#include "game/foundation/signals.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class AnalyticService;
class GameLevelService;
class GlobalResourceStorage;
class Map;
class UIHierarchyProvider;
class UserLevelDataLayer;

/// Ends the level, once in a scene. The step to the next level is on disk before the rocket leaves, so a game that
/// is closed meanwhile goes on there.
class TryFinishLevelCommand final : public Owner {
public:
    Task<> Execute(TryFinishLevelSignal signal);

private:
    void RecordCompletion(int sector);

    Inject<GameLevelService> gameLevelService;
    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<Map> map;
    Inject<AnalyticService> analyticService;
    Inject<SignalBus> signalBus;
    Inject<UIHierarchyProvider> uiHierarchyProvider;
    Inject<UserLevelDataLayer> userLevelDataLayer;
    bool finished = false;
};

}  // namespace tanwick::game
