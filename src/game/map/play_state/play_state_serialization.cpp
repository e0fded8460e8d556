/*
 * Mirrors the running level into the data layer in two ways. Tiles, links, currencies, the sector
 * and the rocket task are noted once in Rebuild and then by the events that Follow subscribes to.
 * Buildings, quests and mountains are copied whole on each Tick. Write joins the two by taking a
 * fresh snapshot and then serializing it, and it runs at the start, on a timer, before a flush and
 * at the end.
 */
#include "game/map/play_state/play_state_serialization.h"

#include "engine/async/waits.h"
#include "engine/host/preferences.h"
#include "game/economy/connections/connection.h"
#include "game/economy/connections/connections_service.h"
#include "game/economy/quests/quests_service.h"
#include "game/economy/rocket/goal_building.h"
#include "game/economy/storage/user_resource_storage.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/map/map.h"
#include "game/map/play_state/play_state_data_layer.h"
#include "game/map/sectors/map_sectors.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {
namespace {

Hex HexOf(const IConnectable& end) {
    return end.Building().CubePosition();
}

}  // namespace

void PlayStateSerialization::Initialize() {
    goalBuildingModel = &map->FindRocket()->GoalBuildingModel();
    Rebuild();
    // Rebuild has emptied the buildings, quests and mountains, and the Tick inside Write fills
    // them again before anything is serialized.
    Write();
    // SetOpenTile and SetConnection append without looking for duplicates, so events are followed
    // only after Rebuild has noted what is already there.
    Follow();
    Every(following, kSavePeriod, [this] { Write(); });
}

void PlayStateSerialization::Tick() {
    dataLayer->SetupBuildings(map->GetAllBuildings());
    dataLayer->SetupQuests(questsService->QuestModels());
    dataLayer->SetupMountains(map->Mountains());
}

void PlayStateSerialization::Dispose() {
    // Ends the save loop and the subscriptions first, so the write below is the last one made from
    // here.
    following.EndLife();
    Write();
}

void PlayStateSerialization::Rebuild() {
    // Clear keeps only crystals and stars, and this count cannot be read back from the map, so it
    // is carried across by value.
    const int completedQuests = dataLayer->GetData().completedQuestsAmount;
    dataLayer->Clear();
    dataLayer->SetCompletedQuestsAmount(completedQuests);
    // The next start compares this GUID with its own level to decide whether the state may be
    // used.
    dataLayer->SetLevelGuid(gameLevelService->CurrentLevelGuid());

    for (const auto& [hex, tile] : map->Tiles()) {
        if (tile->Open()) dataLayer->SetOpenTile(hex);
    }
    for (const auto& link : connectionsService->AllConnections()) NoteLink(*link);
    NoteWallet();
    NoteSector();
    NoteRocketTask();
}

void PlayStateSerialization::Follow() {
    map->Opened.Subscribe(&following, [this](Hex hex) { dataLayer->SetOpenTile(hex); });
    for (const StoragePtr& currency :
         {userResourceStorage->Money(), userResourceStorage->Keys(), userResourceStorage->Star()}) {
        // A change in one currency notes all three, which costs little and needs no separate
        // handlers.
        currency->AddedOrRemoved.Subscribe(&following, [this] { NoteWallet(); });
    }
    connectionsService->ConnectionAdded.Subscribe(&following, [this](const IConnection& link) { NoteLink(link); });
    connectionsService->ConnectionBroke.Subscribe(&following, [this](const IConnection& link) { ForgetLink(link); });
    mapSectors->CurrentSectorChanged.Subscribe(&following, [this] { NoteSector(); });
    goalBuildingModel->TaskCompleted.Subscribe(&following, [this] { NoteRocketTask(); });
    // The application flushes when it loses focus and when it quits, so this covers both.
    Prefs().BeforeFlush.Subscribe(&following, [this] { Write(); });
}

void PlayStateSerialization::NoteWallet() {
    dataLayer->SetMoneyAmount(userResourceStorage->Money()->Count());
    dataLayer->SetKeysAmount(userResourceStorage->Keys()->Count());
    dataLayer->SetStarAmount(userResourceStorage->Star()->Count());
}

void PlayStateSerialization::NoteSector() {
    dataLayer->SetLastUnlockedSector(mapSectors->Current());
}

void PlayStateSerialization::NoteRocketTask() {
    dataLayer->SetRocketCurrentTask(goalBuildingModel->CurrentTaskIndex());
}

void PlayStateSerialization::NoteLink(const IConnection& link) {
    dataLayer->SetConnection(HexOf(link.From()), HexOf(link.To()));
}

void PlayStateSerialization::ForgetLink(const IConnection& link) {
    // The ends must be given in the same order as in NoteLink, or the saved link would not be
    // found.
    dataLayer->RemoveConnection(HexOf(link.From()), HexOf(link.To()));
}

void PlayStateSerialization::Write() {
    // Goods may have moved since this frame's snapshot.
    Tick();
    dataLayer->Serialize();
}

}  // namespace tanwick::game
