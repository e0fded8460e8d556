/*
 * Works out which level of the remote chain the player is on and moves them along it. Initialize
 * reads the saved index and the chain, rebuilds damaged progress, and then picks the current
 * level: a SoftSkip level in progress first, otherwise the first playable one not yet completed. A
 * finished level must be in the completed list before SetNextLevel runs, as Next sees to; when no
 * level is left, WrapAround cuts that list down to its first entry. The completed GUIDs decide the
 * level, while the cycled index is kept beside them and helps to rebuild a lost list.
 */
#include "game/foundation/levels/game_level_service.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/scene/scene_manager.h"
#include "game/foundation/levels/level_chain.h"
#include "game/foundation/levels/scene_names.h"
#include "game/foundation/levels/user_level_data_layer.h"
#include "game/foundation/prefs/saved_record.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

void Increment(const IntPref& counter) {
    counter.SetValue(SaturatingAdd(counter.Value(), 1));
}

/// What the progress can take from the play state: the level that it belongs to.
struct PlayStateLevel {
    std::optional<std::string> levelGuid;

    void Fields(JsonFields& f) { f("levelGuid", levelGuid); }
};

/// The level of a play state that can be read whole; none otherwise.
std::optional<std::string> LevelOfPlayState(const StringPref& levelState) {
    const auto state = ReadRecord<PlayStateLevel>(levelState);
    return state ? state->levelGuid : std::nullopt;
}

}  // namespace

GameLevelService::GameLevelService(const LevelsSettings& settings, UserDataProvider& userDataProvider,
                                   UserLevelDataLayer& userLevelDataLayer)
    : settings(settings), userDataProvider(userDataProvider), userLevelDataLayer(userLevelDataLayer) {}

void GameLevelService::Initialize() {
    // This must come before RebuildProgress, which uses both the value and whether the preference
    // is still set after the read.
    cycledIndex = userDataProvider.levelUserDataProvider.currentCycledIndex.Value();
    const LevelChain chain = ReadChain();
    if (userLevelDataLayer.Damage()) RebuildProgress(chain);
    beginsAnew = userLevelDataLayer.IsBetweenLevels();
    SetLevels(chain);
    currentLevelData = TryGetCurrentLevel();
    // The chain may have been shortened since the last level ended.
    if (!currentLevelData) currentLevelData = WrapAround();
}

const GameLevelService::LevelData& GameLevelService::CurrentLevelData() const {
    if (!currentLevelData) throw std::logic_error("There is no current level before the level service is initialised");
    return *currentLevelData;
}

void GameLevelService::SetNextLevel() {
    // Otherwise TryGetCurrentLevel would return the SoftSkip level that has just finished once
    // more.
    savedLevelData = nullptr;
    // The empty GUID marks the time between levels; the next Initialize turns it into BeginsAnew.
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
    // The completed GUID has to be stored first: SetNextLevel takes the first level that is not in
    // that list, and could find the same one again.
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

LevelChain GameLevelService::ReadChain() const {
    // A chain needs at least one playable level; with none, even WrapAround would have no level to
    // return.
    const auto hasPlayableLevel = [this](const LevelChain& chain) { return !PlayableLevels(chain).empty(); };
    return ZandorWrapper::ConfigManager().GetConfig().levelChain.Read<LevelChain>(JsonReader::Lenient,
                                                                                  {"a known level", hasPlayableLevel});
}

void GameLevelService::SetLevels(const LevelChain& chain) {
    const std::string savedGuid = userLevelDataLayer.GetCurrentUserLevel();
    Log::Warning("current level {}", savedGuid);

    levels = PlayableLevels(chain);
    for (const LevelChainData& entry : chain.data) {
        if (entry.orderType == OrderLevelType::SoftSkip && entry.levelGuid == savedGuid) {
            // A SoftSkip level is not in levels, so this pointer is the one way for
            // TryGetCurrentLevel to return it to a player who is in the middle of it.
            savedLevelData = settings.FindLevel(savedGuid);
        }
    }
}

void GameLevelService::RebuildProgress(const LevelChain& chain) {
    const LevelUserDataProvider& saved = userDataProvider.levelUserDataProvider;
    const std::vector<const LevelData*> playable = PlayableLevels(chain);
    const int count = static_cast<int>(playable.size());
    // The index is read already, so that one that is not a number is no longer set.
    const bool indexInRange = saved.currentCycledIndex.IsSet() && cycledIndex >= 0 && cycledIndex < count;
    // The upper bound is count and not count - 1: with 5 playable levels a saved 7 becomes 5.
    // Unless the play state names a level, all are then complete, and Initialize wraps around.
    const int indexed = saved.currentCycledIndex.IsSet() ? std::clamp(cycledIndex, 0, count) : 0;

    // The play state names the level in progress, unless that level has just ended: the index then names the one that
    // follows.
    const std::optional<std::string> played = LevelOfPlayState(saved.levelState);
    const auto position = played ? std::ranges::find(playable, *played, &LevelData::guid) : playable.end();
    const bool playedSkipped = played && std::ranges::any_of(chain.data, [&](const LevelChainData& entry) {
                                   return entry.orderType == OrderLevelType::SoftSkip && entry.levelGuid == *played &&
                                          settings.FindLevel(*played);
                               });

    int completed = indexed;
    std::optional<std::string> current;
    bool fromIndex = saved.currentCycledIndex.IsSet();
    bool fromPlayState = false;
    // The played level wins if the index is unusable or agrees with it. With 5 levels, index 2 and
    // the played level at position 2, levels 0 and 1 become complete and 2 is current. With index
    // 3 the play state is passed over, and level 3 becomes current.
    if (position != playable.end() && (!indexInRange || position - playable.begin() == cycledIndex)) {
        completed = static_cast<int>(position - playable.begin());
        current = played;
        fromIndex = indexInRange;
        fromPlayState = true;
    } else if (position == playable.end() && playedSkipped) {
        // A SoftSkip level has no position among the playable ones, so the completed count still
        // comes from the index.
        current = played;
        fromPlayState = true;
    } else if (completed < count) {
        current = playable[completed]->guid;
    }

    UserLevelData rebuilt{.currentLevelGuid = current};
    for (int i = 0; i < completed; ++i) rebuilt.completeLevels.push_back(playable[i]->guid);
    std::string source = fromIndex ? fmt::format("\"{}\" {}", saved.currentCycledIndex.Key(), cycledIndex) : "";
    if (fromPlayState) {
        source += fmt::format("{}the level of \"{}\"", fromIndex ? " and " : "", saved.levelState.Key());
    }
    userLevelDataLayer.Rebuild(std::move(rebuilt), source.empty() ? "the start of the chain" : source);
}

std::vector<const GameLevelService::LevelData*> GameLevelService::PlayableLevels(const LevelChain& chain) const {
    std::vector<const LevelData*> playable;
    for (const LevelChainData& entry : chain.data) {
        // Entries dropped here take no position, so the cycled index counts playable levels and
        // not chain entries.
        if (entry.orderType == OrderLevelType::SoftSkip) continue;
        if (const LevelData* level = settings.FindLevel(entry.levelGuid)) playable.push_back(level);
    }
    return playable;
}

const GameLevelService::LevelData* GameLevelService::TryGetCurrentLevel() const {
    if (savedLevelData) return savedLevelData;
    const std::vector<std::string>& complete = userLevelDataLayer.GetCompleteLevels();
    // Chain order decides, not the order of completion: with A, B, C in the chain and A and C
    // complete, B is next.
    for (const LevelData* level : levels) {
        if (std::ranges::find(complete, level->guid) == complete.end()) return level;
    }
    return nullptr;
}

const GameLevelService::LevelData* GameLevelService::WrapAround() {
    // The first level stays complete, as it is the tutorial's, unless the chain has no other.
    userLevelDataLayer.RemoveLevelAfterIndex(1);
    if (!TryGetCurrentLevel()) userLevelDataLayer.RemoveLevelAfterIndex(0);
    // After A, B, C only A is still complete, so the new pass begins at B, whose index is 1.
    SetCycledIndex(1);
    Increment(userDataProvider.levelUserDataProvider.levelCycleCount);
    return TryGetCurrentLevel();
}

void GameLevelService::SetCycledIndex(int index) {
    cycledIndex = index;
    userDataProvider.levelUserDataProvider.currentCycledIndex.SetValue(index);
}

}  // namespace tanwick::game
