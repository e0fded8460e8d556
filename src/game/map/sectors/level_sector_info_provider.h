#pragma once

#include <vector>

#include "game/foundation/identity/price_award.h"
#include "game/foundation/lifecycle.h"

namespace tanwick::game {

class GameLevelService;
class SectorsSettings;

/// What one sector costs, in coins.
struct SectorInfo {
    int tileBasePrice = 0;
    float tilePriceIncrease = 0;
    int sectorOpenPrice = 0;

    void Fields(JsonFields& f);
};

/// Turns the remote table of the current level's sectors into prices. Sectors count from 1.
class LevelSectorInfoProvider final : public IManuallyInitializable {
public:
    explicit LevelSectorInfoProvider(const GameLevelService& gameLevelService) : gameLevelService(gameLevelService) {}

    void Initialize() override;
    /// Once the map is known: passes over a delivered table that prices fewer sectors than it has.
    void RequireSectors(int count);

    /// `step` is the number of tiles that are open in that sector.
    PriceAward CalculateTilePrice(int sector, int step) const;
    PriceAward GetSectorOpenPrice(int sector) const;
    const game::SectorsSettings& SectorsSettings() const;

private:
    const GameLevelService& gameLevelService;
    std::vector<SectorInfo> currentLevelSectorInfo;
};

}  // namespace tanwick::game
