#pragma once

#include <vector>

#include "engine/core/injection.h"
#include "engine/inject/hooks.h"
#include "game/progression/map_coins/map_coin.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class GlobalResourceStorage;
class GPMService;
class HexTile;
class IMapCoinsSettings;
class InventoryFeature;
class LevelUpgradesService;
class Map;

class IMapCoinsService {
public:
    virtual ~IMapCoinsService() = default;

    virtual bool ContainCoin(Hex hex) const = 0;
    /// Pays the coin's award and takes it off the map.
    virtual void CollectCoin(Hex hex) = 0;
};

/// While income flows, drops one coin at a time on a free open tile. Its award is fixed when it appears.
/// Coins are not saved.
class MapCoinsService final : public IMapCoinsService, public ITickable {
public:
    void Tick() override;
    bool ContainCoin(Hex hex) const override;
    void CollectCoin(Hex hex) override;

private:
    void TryCreateCoin();
    bool IsFree(Hex hex, const HexTile& tile) const;
    PriceAward CalculateAward() const;

    double lastInstantiationTime = 0;
    std::vector<IMapCoin*> mapCoins;
    /// Kept between attempts, since on a full map there is one in every frame.
    std::vector<Hex> freeHexes;

    Inject<Map> map;
    Inject<IMapCoin::Factory> factory;
    Inject<IMapCoinsSettings> settings;
    Inject<SignalBus> signalBus;
    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<LevelUpgradesService> levelUpgradesService;
    Inject<InventoryFeature> inventory;
    Inject<GPMService> gpmService;
};

}  // namespace tanwick::game
