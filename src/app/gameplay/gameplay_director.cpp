#include "app/gameplay/gameplay_director.h"

#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/levels/user_level_data_layer.h"

namespace tanwick::game {

void GameplayDirector::StartCore() {
    userLevelDataLayer->SetCurrentLevel(gameLevelService->CurrentLevelGuid());
}

}  // namespace tanwick::game
