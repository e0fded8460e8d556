/*
 * Switches quest sites on by two separate tests: a first appearance depends on the sector and its
 * opened tiles, a return on tiles opened or on time since completion. `activatedOnce` divides
 * them, since the first test needs it false and the second needs it true. `Prepare` restores and
 * shows the sites directly; after that, opened tiles, unlocked sectors and ticks lead to
 * `ActivateQuest`. Models must be added before `Prepare`, because saved entries are matched only
 * against the list.
 */
#include "game/economy/quests/quests_service.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "game/economy/quests/quest_building.h"
#include "game/map/map.h"
#include "game/map/play_state/play_state_data.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {

void QuestsService::Prepare(int currentSector, const PlayStateData& playStateData) {
    // Must run first: the loop below relies on the restored `activatedOnce` to leave a quest that
    // has already appeared as it was saved, whether active or completed.
    Restore(playStateData);
    const int openTiles = CalculateSectorOpenedTilesCount(currentSector);
    for (QuestModel* quest : questModels) {
        if (!quest->activatedOnce) {
            const bool ready = IsReadyToActivate(*quest, currentSector, openTiles);
            quest->SetIsActive(ready);
            quest->activatedOnce = ready;
        }
        quest->Building().gameObject().SetActive(quest->IsActive());
    }
}

void QuestsService::Initialize() {
    if (std::exchange(initialized, true)) return;
    map.Opened.Subscribe(this, &QuestsService::MapOnOpened);
    // The sites that opened with the map were priced without the level's upgrades.
    for (const QuestModel* quest : questModels) {
        auto& site = quest->Building().gameObject().RequireComponent<QuestBuilding>();
        if (site.Open()) site.SetMoneyAwards();
    }
}

void QuestsService::Tick() {
    for (QuestModel* quest : questModels) {
        // A quest may set both repeat conditions, and then both must hold, whichever trigger asks.
        // With 10 tiles and an interval of 60, one completed at time 100 returns at 160 or later,
        // and only once 10 tiles are counted.
        if (quest->IsRepeatableByInterval() && IsReadyToReactivate(*quest)) ActivateQuest(*quest);
    }
}

void QuestsService::Dispose() {
    map.Opened.Unsubscribe(this);
}

void QuestsService::TriggerOpenTileInSector(int sector) {
    // First appearances go before returns. A quest activated here is active by the time of the
    // loop below, which therefore passes it over.
    TryActivateOnce(sector);
    for (QuestModel* quest : questModels) {
        if (quest->IsRepeatableByOpenHexCount() && IsReadyToReactivate(*quest)) ActivateQuest(*quest);
    }
}

void QuestsService::TryActivateOnce(int sector) {
    const int openTiles = CalculateSectorOpenedTilesCount(sector);
    for (QuestModel* quest : questModels) {
        if (IsReadyToActivate(*quest, sector, openTiles)) ActivateQuest(*quest);
    }
}

void QuestsService::ActivateQuest(QuestModel& model) {
    IHexBuilding& site = model.Building();
    model.activatedOnce = true;
    model.SetIsActive(true);
    site.gameObject().SetActive(true);
    // Starts a new count for the next return. It is cleared after `ActiveChanged` is raised, so
    // handlers of that event still read the old count.
    model.repeatOpenHexesCounter = 0;
    // Not only the first time: a site that was away when the level was loaded has not opened with the others.
    if (!site.Open() && map.GetHexTile(site.CubePosition()).Open()) site.SetOpen();
}

bool QuestsService::IsReadyToActivate(const QuestModel& model, int currentSector, int currentSectorOpenedTilesCount) {
    if (model.activatedOnce) return false;
    // A quest with lock 0 skips the tile requirement too. With lock 3 and 5 tiles required, sector
    // 3 with 4 open tiles is too early and with 5 is enough; in sector 4 it is sector 4's own
    // tiles that count.
    return model.lockBySector == 0 || (currentSector >= model.lockBySector &&
                                       currentSectorOpenedTilesCount >= model.openHexesCountAfterUnlockSectorRequired);
}

bool QuestsService::IsReadyToReactivate(const QuestModel& model) {
    if (!model.IsRepeatable() || !model.activatedOnce || model.IsActive()) return false;
    if (model.IsRepeatableByOpenHexCount() && model.repeatOpenHexesCounter < model.repeatRequiredOpenHexesCount) {
        return false;
    }
    return !model.IsRepeatableByInterval() || Time::Now() >= model.repeatCompletedTime + model.repeatRequiredInterval;
}

int QuestsService::CalculateSectorOpenedTilesCount(int sector) const {
    return map.OpenTileCount(sector);
}

void QuestsService::Restore(const PlayStateData& playStateData) {
    for (const auto& saved : playStateData.quests) {
        const auto found = std::ranges::find_if(
            questModels, [&saved](const QuestModel* quest) { return saved.hex.Is(quest->Building().CubePosition()); });
        // An entry whose site is no longer on the map is dropped with a warning, and the remaining
        // entries are still restored.
        if (found == questModels.end()) {
            Log::Warning("[PlayState] No quest site at ({}, {})", saved.hex.q, saved.hex.r);
            continue;
        }
        QuestModel& quest = **found;
        quest.activatedOnce = saved.activatedOnce;
        quest.repeatOpenHexesCounter = saved.repeatOpenHexesCounter;
        // Game time starts from 0 in every run, so a time from an earlier run may lie far ahead.
        quest.repeatCompletedTime = std::min(saved.repeatCompletedTime, static_cast<float>(Time::Now()));
        // Comes last because it may raise `ActiveChanged`, whose handlers should find the other
        // restored values in place.
        quest.SetIsActive(saved.isActive);
    }
}

void QuestsService::MapOnOpened(Hex hex) {
    for (QuestModel* quest : questModels) {
        // Counts before the trigger below, so the tile just opened can itself bring a quest back.
        // Tiles opened while the quest is still active count as well.
        if (quest->activatedOnce && quest->IsRepeatableByOpenHexCount()) ++quest->repeatOpenHexesCounter;
    }
    TriggerOpenTileInSector(map.GetHexTile(hex).Sector());
}

}  // namespace tanwick::game
