#include "game/foundation/levels/game_level_service.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/scene_manager.h"
#include "game/foundation/levels/level_chain.h"
#include "game/foundation/levels/scene_names.h"
#include "game/foundation/levels/user_level_data_layer.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

void Increment(const IntPref& counter) {
    counter.SetValue(SaturatingAdd(counter.Value(), 1));
}

}  // namespace

GameLevelService::GameLevelService(const LevelsSettings& settings, UserDataProvider& userDataProvider,
                                   UserLevelDataLayer& userLevelDataLayer)
    : settings(settings), userDataProvider(userDataProvider), userLevelDataLayer(userLevelDataLayer) {}

void GameLevelService::Initialize() {
    cycledIndex = userDataProvider.levelUserDataProvider.currentCycledIndex.Value();
    beginsAnew = userLevelDataLayer.IsBetweenLevels();
    SetLevels();
    currentLevelData = TryGetCurrentLevel();
    // The chain may have been shortened since the last level ended.
    if (!currentLevelData) currentLevelData = WrapAround();
}

const GameLevelService::LevelData& GameLevelService::CurrentLevelData() const {
    if (!currentLevelData) throw std::logic_error("There is no current level before the level service is initialised");
    return *currentLevelData;
}

void GameLevelService::SetNextLevel() {
    savedLevelData = nullptr;
    userLevelDataLayer.SetCurrentLevel("");

    const LevelData* next = TryGetCurrentLevel();
    Log::Info("CycledIndex {} {}", cycledIndex, next ? "False" : "True");
    if (next) {
        SetCycledIndex(SaturatingAdd(cycledIndex, 1));
    } else {
        next = WrapAround();
    }
    Increment(userDataProvider.levelUserDataProvider.currentNotCycledIndex);
    currentLevelData = next;
}

void GameLevelService::Next(std::string completeLevelGuid) {
    userLevelDataLayer.AddCompletedLevel(std::move(completeLevelGuid));
    SetNextLevel();
    Restart();
}

void GameLevelService::Restart() {
    BeforeLevelRestarted.Raise();
    Scenes().Load(Scenes().ActiveName());
}

void GameLevelService::RestartWithSplashScreen() {
    BeforeLevelRestarted.Raise();
    Scenes().Load(kLevelReloadScene);
}

void GameLevelService::SetLevels() {
    const auto hasPlayableLevel = [this](const LevelChain& chain) { return !PlayableLevels(chain).empty(); };
    const auto chain = ZandorWrapper::ConfigManager().GetConfig().levelChain.Read<LevelChain>(
        JsonReader::Lenient, {"a known level", hasPlayableLevel});

    const std::string savedGuid = userLevelDataLayer.GetCurrentUserLevel();
    Log::Warning("current level {}", savedGuid);

    levels = PlayableLevels(chain);
    for (const LevelChainData& entry : chain.data) {
        if (entry.orderType == OrderLevelType::SoftSkip && entry.levelGuid == savedGuid) {
            savedLevelData = settings.FindLevel(savedGuid);
        }
    }
}

std::vector<const GameLevelService::LevelData*> GameLevelService::PlayableLevels(const LevelChain& chain) const {
    std::vector<const LevelData*> playable;
    for (const LevelChainData& entry : chain.data) {
        if (entry.orderType == OrderLevelType::SoftSkip) continue;
        if (const LevelData* level = settings.FindLevel(entry.levelGuid)) playable.push_back(level);
    }
    return playable;
}

const GameLevelService::LevelData* GameLevelService::TryGetCurrentLevel() const {
    if (savedLevelData) return savedLevelData;
    const std::vector<std::string>& complete = userLevelDataLayer.GetCompleteLevels();
    for (const LevelData* level : levels) {
        if (std::ranges::find(complete, level->guid) == complete.end()) return level;
    }
    return nullptr;
}

const GameLevelService::LevelData* GameLevelService::WrapAround() {
    // The first level stays complete, as it is the tutorial's, unless the chain has no other.
    userLevelDataLayer.RemoveLevelAfterIndex(1);
    if (!TryGetCurrentLevel()) userLevelDataLayer.RemoveLevelAfterIndex(0);
    SetCycledIndex(1);
    Increment(userDataProvider.levelUserDataProvider.levelCycleCount);
    return TryGetCurrentLevel();
}

void GameLevelService::SetCycledIndex(int index) {
    cycledIndex = index;
    userDataProvider.levelUserDataProvider.currentCycledIndex.SetValue(index);
}

}  // namespace tanwick::game
