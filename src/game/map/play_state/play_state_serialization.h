#pragma once

#include "engine/core/injection.h"
#include "engine/core/time.h"
#include "game/foundation/lifecycle.h"

namespace tanwick::game {

class ConnectionsService;
class GameLevelService;
class GoalBuildingModel;
class IConnection;
class Map;
class MapSectors;
class PlayStateDataLayer;
class QuestsService;
class UserResourceStorage;

/// Keeps the play state in step with the level, and writes it to the preferences: periodically, at the end of the
/// scene, and before every flush, so that what is on disk is always one moment of the game.
class PlayStateSerialization final : public IManuallyInitializable,
                                     public IManuallyTickable,
                                     public IManuallyDisposable {
public:
    static constexpr Seconds kSavePeriod = 10s;

    /// Rebuilds the state from the composed map, and writes it.
    void Initialize() override;
    /// Notes what no event tells of: levels, stocks, quests and mountains.
    void Tick() override;
    void Dispose() override;

private:
    void Rebuild();
    void Follow();
    void NoteWallet();
    void NoteSector();
    void NoteRocketTask();
    void NoteLink(const IConnection& link);
    void ForgetLink(const IConnection& link);
    void Write();

    Inject<PlayStateDataLayer> dataLayer;
    Inject<GameLevelService> gameLevelService;
    Inject<Map> map;
    Inject<UserResourceStorage> userResourceStorage;
    Inject<ConnectionsService> connectionsService;
    Inject<MapSectors> mapSectors;
    Inject<QuestsService> questsService;
    GoalBuildingModel* goalBuildingModel = nullptr;
    /// Owns the save loop and every subscription, and ends at `Dispose`.
    Owner following;
};

}  // namespace tanwick::game
