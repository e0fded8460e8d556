/*
 * Declares a composer that reaches its services through Inject members and remembers which of them
 * it has started. Initialize fills that list and Dispose reads it, while the ticks do not consult
 * it.
 */
#pragma once

#include <vector>

#include "engine/core/injection.h"
#include "game/foundation/lifecycle.h"

namespace tanwick::game {

// Forward declarations are enough for the members below; the source file includes the full types.
// A new service needs a line here, an Inject member, an include there and its place in the running
// order.
class BoosterModel;
class CoreGameplayFeatureComposer;
class DragCamera;
class GameLevelService;
class GameUpdateRewardGiver;
class GoalInfoProvider;
class GoalService;
class GPMService;
class GuideComposer;
class HudController;
class IntervalTickService;
class LevelSectorInfoProvider;
class LevelUpgradesService;
class MapChestOfferFinder;
class MapComposer;
class MapConnectionInput;
class MapOpenInput;
class MapSectors;
class MapTileColorPainter;
class MapUserInput;
class OfferController;
class PopupsController;
class QuestsService;
class RuntimeGameplayFeatureComposer;
class TilesPricesUI;
class UserDataMigrationService;
class WorldSpaceUI;

/// Initialises, ticks and disposes, in a fixed order, those services of the gameplay scene whose order matters.
class GameplayComposer final : public IAsyncManuallyInitializable,
                               public IManuallyTickable,
                               public IManuallyLateTickable,
                               public IManuallyDisposable {
public:
    // Must finish before the first Tick. If it throws, the services started so far stay listed for
    // Dispose.
    Task<> Initialize() override;
    // Makes no check of its own, so the caller holds frames back until the start is complete, as
    // CoreBehaviour does with its playing flag.
    void Tick() override;
    void LateTick() override;
    /// After a failed start, passes over the services that were not initialised.
    void Dispose() override;

    // Called when the intro ends, and also when there was none to play.
    void OnCutSceneEnd();

private:
    // Defined in the source file, which works because only this class's methods there use it.
    template <class Service>
    void Start(const Inject<Service>& service);
    // Leaves the list as it is, so a second Dispose would reach the same services again.
    template <class Service>
    void Stop(const Inject<Service>& service);

    // The order of these members says nothing about the order of starting, which Initialize alone
    // sets.
    Inject<LevelSectorInfoProvider> levelSectorInfoProvider;
    Inject<GameLevelService> gameLevelService;
    Inject<GoalInfoProvider> goalInfoProvider;
    Inject<DragCamera> dragCamera;
    Inject<MapTileColorPainter> mapTileColorPainter;
    Inject<WorldSpaceUI> worldSpaceUI;
    Inject<TilesPricesUI> tilesPricesUI;
    // Only ticked here, neither started nor stopped.
    Inject<MapConnectionInput> mapConnectionInput;
    Inject<MapOpenInput> mapOpenInput;
    Inject<MapUserInput> mapUserInput;
    Inject<MapComposer> mapComposer;
    Inject<MapSectors> mapSectors;
    Inject<LevelUpgradesService> levelUpgradesService;
    Inject<GoalService> goalService;
    Inject<MapChestOfferFinder> mapChestOfferFinder;
    Inject<OfferController> offerController;
    Inject<QuestsService> questsService;
    Inject<UserDataMigrationService> userDataMigrationService;
    Inject<GameUpdateRewardGiver> gameUpdateRewardGiver;
    Inject<BoosterModel> boosterModel;
    Inject<PopupsController> popupsController;
    Inject<GPMService> gpmService;
    Inject<HudController> hudController;
    Inject<IntervalTickService> intervalTickService;
    Inject<RuntimeGameplayFeatureComposer> runtimeGameplayFeatureComposer;
    Inject<CoreGameplayFeatureComposer> coreGameplayFeatureComposer;
    Inject<GuideComposer> guideComposer;
    Inject<SceneCancellationToken> sceneCancellationToken;

    // Addresses of started services, in start order. They are compared and not dereferenced, and
    // the list owns nothing.
    std::vector<const void*> initialised;
};

}  // namespace tanwick::game
