#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/foundation/lifecycle.h"
#include "game/foundation/settings/levels_settings.h"

namespace tanwick::game {

class UserDataProvider;
class UserLevelDataLayer;
struct LevelChain;

/// Follows the level chain: it knows the current level, moves on to the next, and after the last goes round again
/// without the first. It lives for the whole process and is initialised at every start of the gameplay scene.
class GameLevelService final : public IManuallyInitializable {
public:
    using LevelData = LevelsSettings::LevelData;

    GameLevelService(const LevelsSettings& settings, UserDataProvider& userDataProvider,
                     UserLevelDataLayer& userLevelDataLayer);

    void Initialize() override;

    /// These three throw before `Initialize`.
    const LevelData& CurrentLevelData() const;
    const std::string& CurrentLevelGuid() const { return CurrentLevelData().guid; }
    const std::string& CurrentLevelFilename() const { return CurrentLevelData().asset; }
    /// The place of the current level in the chain, from 0.
    int CycledIndex() const { return cycledIndex; }
    /// The scene follows the end of a level. What was saved of that one is void, even if the chain leads back to it.
    bool BeginsAnew() const { return beginsAnew; }

    /// The finished level must have been added to the completed ones.
    void SetNextLevel();
    /// Completes a level and reloads into the next at once.
    void Next(std::string completeLevelGuid);
    void Restart();
    void RestartWithSplashScreen();

    Event<> BeforeLevelRestarted;

private:
    LevelChain ReadChain() const;
    void SetLevels(const LevelChain& chain);
    /// Makes a damaged record of the progress anew from the index of the current level and the play state.
    void RebuildProgress(const LevelChain& chain);
    std::vector<const LevelData*> PlayableLevels(const LevelChain& chain) const;
    const LevelData* TryGetCurrentLevel() const;
    const LevelData* WrapAround();
    void SetCycledIndex(int index);

    const LevelsSettings& settings;
    UserDataProvider& userDataProvider;
    UserLevelDataLayer& userLevelDataLayer;
    std::vector<const LevelData*> levels;
    /// The `SoftSkip` level that the player is in the middle of.
    const LevelData* savedLevelData = nullptr;
    const LevelData* currentLevelData = nullptr;
    int cycledIndex = 0;
    bool beginsAnew = false;
};

}  // namespace tanwick::game
