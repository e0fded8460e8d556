#pragma once

#include <span>
#include <string>
#include <utility>

#include "game/foundation/prefs/user_data_provider.h"
#include "game/map/play_state/play_state_data.h"

namespace tanwick::game {

class IHexBuilding;
class Mountains;
class QuestModel;

/// Holds the play state in memory, and moves it from and to the preferences when told to.
class PlayStateDataLayer {
public:
    explicit PlayStateDataLayer(const UserDataProvider& userDataProvider)
        : levelState(userDataProvider.levelUserDataProvider.levelState) {}

    /// Changes nothing when there is no readable state.
    PlayStateDataLayer& Load();
    /// Keeps the crystals and the stars. In memory only.
    PlayStateDataLayer& Clear();
    void Serialize() const;
    /// Flushes the preferences.
    void Save() const;

    const PlayStateData& GetData() const { return data; }

    void SetLevelGuid(std::string guid) { data.levelGuid = std::move(guid); }
    void SetOpenTile(Hex hex) { data.openTiles.emplace_back(hex); }
    void SetMoneyAmount(int amount) { data.moneyAmount = amount; }
    void SetKeysAmount(int amount) { data.keysAmount = amount; }
    void SetStarAmount(int amount) { data.starAmount = amount; }
    void SetCompletedQuestsAmount(int amount) { data.completedQuestsAmount = amount; }
    void IncrementCompletedQuestsAmount();
    void SetConnection(Hex from, Hex to) { data.connections.push_back({from, to}); }
    void RemoveConnection(Hex from, Hex to);
    void SetLastUnlockedSector(int sector) { data.lastUnlockedSector = sector; }
    void SetRocketCurrentTask(int index) { data.rocketCurrentTask = index; }

    // Each replaces its whole list. They run every frame, and so refill the buffers they have.
    void SetupBuildings(std::span<IHexBuilding* const> buildings);
    void SetupQuests(std::span<QuestModel* const> questModels);
    void SetupMountains(std::span<Mountains* const> mountains);

private:
    StringPref levelState;
    PlayStateData data;
};

}  // namespace tanwick::game
