#pragma once

#include <string_view>

#include "engine/async/task.h"
#include "engine/core/injection.h"
#include "engine/core/owner.h"

namespace tanwick::game {

class BoosterModel;
class BuildingModelBuilder;
class CalculateResourcePrice;
class CityModel;
class ConnectionsService;
class FlyResourceController;
class GlobalResourceStorage;
class GoalBuildingModel;
class HexTile;
class IHexBuilding;
class Map;
class PlayStateDataLayer;
class QuestModel;
class TilesPricesUI;

/// Blinks the price of a tile that the wallet cannot pay for.
class ClickHexWithoutPurchaseCommand {
public:
    void Execute(const HexTile& hexTile) const;

private:
    Inject<TilesPricesUI> tilesPricesUI;
};

/// Sells what has arrived in a city.
class CompleteConnectionTransferToCityCommand {
public:
    void Execute(std::string_view resource, int amount, CityModel& cityModel) const;

private:
    Inject<CalculateResourcePrice> calculateResourcePrice;
    Inject<BoosterModel> boosterModel;
    Inject<GlobalResourceStorage> wallet;
};

/// Moves the rocket on to its next task, which needs new links.
class CompleteGoalBuildingCommand {
public:
    void Execute(GoalBuildingModel& goalBuildingModel) const;

private:
    Inject<BuildingModelBuilder> modelBuilder;
    Inject<ConnectionsService> connectionsService;
};

/// Pays for a quest, twice over with `x2`, and takes its site off the map.
class CompleteQuestCommand {
public:
    void Execute(QuestModel& questModel, bool x2) const;

private:
    Inject<GlobalResourceStorage> wallet;
    Inject<ConnectionsService> connectionsService;
    Inject<Map> map;
    Inject<PlayStateDataLayer> playStateDataLayer;
    Inject<FlyResourceController> flyResourceController;
};

/// Raises a building by one level, unless it is at its top, for its price or what the wallet holds of it. Whether to
/// offer that to a player who cannot afford it is for the caller to decide.
class UpgradeBuildingCommand final : public Owner {
public:
    Task<> Execute(IHexBuilding& building);

private:
    Inject<GlobalResourceStorage> wallet;
    Inject<Map> map;
};

}  // namespace tanwick::game
