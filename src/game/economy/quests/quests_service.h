#pragma once

#include <vector>

#include "engine/core/owner.h"
#include "engine/inject/hooks.h"
#include "game/map/hex/hex.h"

namespace tanwick::game {

class Map;
class QuestModel;
struct PlayStateData;

/// Decides when each quest site of the level first appears, and when a completed one comes back.
class QuestsService final : public Owner, public IInitializable, public ITickable, public IDisposable {
public:
    explicit QuestsService(Map& map) : map(map) {}

    const std::vector<QuestModel*>& QuestModels() const { return questModels; }
    void Add(QuestModel& model) { questModels.push_back(&model); }

    /// While the map is composed: restores what was saved and shows the sites that are active.
    void Prepare(int currentSector, const PlayStateData& playStateData);

    /// After the level's upgrades are restored, for they raise the awards. A second call does nothing.
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void TriggerUnlockSector(int sector) { TryActivateOnce(sector); }
    void TriggerOpenTileInSector(int sector);
    void TryActivateOnce(int sector);
    void ActivateQuest(QuestModel& model);

    static bool IsReadyToActivate(const QuestModel& model, int currentSector, int currentSectorOpenedTilesCount);
    static bool IsReadyToReactivate(const QuestModel& model);
    int CalculateSectorOpenedTilesCount(int sector) const;

private:
    void Restore(const PlayStateData& playStateData);
    void MapOnOpened(Hex hex);

    Map& map;
    std::vector<QuestModel*> questModels;
    bool initialized = false;
};

}  // namespace tanwick::game
