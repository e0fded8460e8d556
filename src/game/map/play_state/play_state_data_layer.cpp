/*
 * Keeps one PlayStateData in memory and edits it in small steps. Load replaces it from the
 * preferences, the setters and Setup methods change it, and Serialize hands it back as a record.
 * Reaching the disk is a separate step, which Save asks for by flushing.
 */
#include "game/map/play_state/play_state_data_layer.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/host/preferences.h"
#include "game/economy/buildings/kinds/mountains.h"
#include "game/economy/quests/quest_model.h"
#include "game/foundation/prefs/saved_record.h"

namespace tanwick::game {
namespace {

/// Makes one record for each source, out of the records that are there already.
template <class Record, class Sources, class Fill>
void Refill(std::vector<Record>& records, const Sources& sources, Fill fill) {
    // Old records keep their strings and nested lists as buffers, so the fill must set every field
    // or stale values stay. With three records and two sources, the third record is dropped.
    // Sources must not hold null, as each is dereferenced.
    records.resize(sources.size());
    for (std::size_t i = 0; i < records.size(); ++i) fill(records[i], *sources[i]);
}

}  // namespace

PlayStateDataLayer& PlayStateDataLayer::Load() {
    if (auto saved = LoadRecord<PlayStateData>(levelState)) {
        data = *std::move(saved);
        Log::Info("[PlayState] Loading {}", data.levelGuid.value_or(""));
    } else {
        Log::Info("[PlayState] Loading nothing");
    }
    return *this;
}

PlayStateDataLayer& PlayStateDataLayer::Clear() {
    // The two kept amounts are read into the new value before it replaces the old one. The rest
    // falls back to its defaults, so the level GUID is absent and the completed quests are 0.
    data = {.keysAmount = data.keysAmount, .starAmount = data.starAmount};
    return *this;
}

void PlayStateDataLayer::Serialize() const {
    SaveRecord(levelState, data);
}

void PlayStateDataLayer::Save() const {
    Prefs().Flush();
}

void PlayStateDataLayer::IncrementCompletedQuestsAmount() {
    data.completedQuestsAmount = SaturatingAdd(data.completedQuestsAmount, 1);
}

void PlayStateDataLayer::RemoveConnection(Hex from, Hex to) {
    // Direction counts: a link from A to B is not found when asked for as B to A. One match is
    // erased at most, and no match changes nothing.
    const auto found = std::ranges::find_if(
        data.connections, [&](const PlayStateData::Connection& link) { return link.from.Is(from) && link.to.Is(to); });
    if (found != data.connections.end()) data.connections.erase(found);
}

void PlayStateDataLayer::SetupBuildings(std::span<IHexBuilding* const> buildings) {
    Refill(data.buildings, buildings, [](PlayStateData::Building& record, const IHexBuilding& building) {
        record.position = building.CubePosition();
        record.level = building.Level().Level();
        Refill(record.storages, building.Storages(), [](PlayStateData::Storage& stock, const ResourceStorage& storage) {
            stock.resourceType = storage.Resource();
            stock.amount = storage.Count();
        });
    });
}

void PlayStateDataLayer::SetupQuests(std::span<QuestModel* const> questModels) {
    Refill(data.quests, questModels, [](PlayStateData::Quest& record, const QuestModel& quest) {
        record = {.hex = quest.Building().CubePosition(),
                  .repeatOpenHexesCounter = quest.repeatOpenHexesCounter,
                  .repeatCompletedTime = quest.repeatCompletedTime,
                  .isActive = quest.IsActive(),
                  .activatedOnce = quest.activatedOnce};
    });
}

void PlayStateDataLayer::SetupMountains(std::span<Mountains* const> mountains) {
    Refill(data.mountains, mountains, [](PlayStateData::Mountain& record, const Mountains& range) {
        record = {.hex = range.CubePosition(), .isActive = range.MountainsModel().isActive};
    });
}

}  // namespace tanwick::game
