#pragma once

#include <string>

namespace tanwick::game {

class CityModel;
class GoalBuildingModel;
class HexTile;
class IHexBuilding;
class IMapCoin;
class QuestModel;

// The signals of the gameplay scene. A signal lives only as long as its firing.

struct ClickOnBuildingSignal {
    IHexBuilding& building;
};

/// A tile that may be opened was pressed, and the wallet cannot pay for it.
struct ClickHexWithoutPurchaseSignal {
    HexTile& hexTile;
};

struct BuildingRegisterUISignal {
    IHexBuilding& building;
};

struct BuildingUnRegisterUISignal {
    IHexBuilding& building;
};

struct CoinRegisterUISignal {
    IMapCoin& Coin;
};

struct UpgradeBuildingSignal {
    IHexBuilding& hexBuilding;
};

struct CompleteQuestSignal {
    QuestModel& questModel;
    /// The reward is doubled.
    bool x2 = false;
};

struct CompleteConnectionTransferToCitySignal {
    std::string resource;
    int amount = 0;
    CityModel& cityModel;
};

struct CompleteGoalBuildingSignal {
    GoalBuildingModel& goalBuildingModel;
};

struct TryUnlockSectorSignal {
    int sector = 0;
    /// Unlocks even if the wallet cannot pay in full; what it holds is still taken.
    bool isForce = false;
};

struct UnlockSectorSignal {
    int sector = 0;
    bool isForce = false;
};

struct TryFinishLevelSignal {
    int sector = 0;
};

struct FinishLevelSignal {};
struct X2BoostActivateSignal {};
struct CloseShopPopupSignal {};
struct CloseInventoryPopupSignal {};
struct CloseUpgradeInventoryPopupSignal {};
struct CloseUpgradePopupSignal {};
struct CloseGoalsPopupSignal {};
struct CloseOfflineEarningsPopupSignal {};

}  // namespace tanwick::game
