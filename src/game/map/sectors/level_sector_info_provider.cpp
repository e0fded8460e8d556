/*
 * Holds the price table of the current level and answers what a tile or a sector costs in coins.
 * RequireSectors loads the table when the one in memory is too short, and the price methods then
 * read it by sector number, counted from 1.
 */
#include "game/map/sectors/level_sector_info_provider.h"

#include <iterator>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "engine/core/numbers.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

void SectorInfo::Fields(JsonFields& f) {
    f("tileBasePrice", tileBasePrice)("tilePriceIncrease", tilePriceIncrease)("sectorOpenPrice", sectorOpenPrice);
}

void LevelSectorInfoProvider::Initialize() {
    RequireSectors(1);
}

void LevelSectorInfoProvider::RequireSectors(int count) {
    using Sectors = std::vector<SectorInfo>;
    const auto suffices = [count](const Sectors& sectors) { return std::ssize(sectors) >= count; };
    // A table that is long enough is kept, so a repeated call with the same or a smaller count
    // reads nothing.
    if (suffices(currentLevelSectorInfo)) return;

    const std::string wanted = fmt::format("prices up to sector {}", count);
    currentLevelSectorInfo = ZandorWrapper::ConfigManager().GetConfig().levelSectorInfoJson.ReadLevel<Sectors>(
        gameLevelService.CurrentLevelFilename(), {wanted, suffices});
}

PriceAward LevelSectorInfoProvider::CalculateTilePrice(int sector, int step) const {
    // Sector 1 is entry 0. A sector of 0 or one past the table makes at() throw.
    const SectorInfo& info = currentLevelSectorInfo.at(sector - 1);
    const auto& config = ZandorWrapper::ConfigManager().GetConfig();
    // With base 10, start coefficient 1, increase 3, step 3 and step coefficient 1.5, the sum is
    // 10 + 13.5 = 23.5, and the price is 23.
    const float price = config.tilesStartPriceCoef * static_cast<float>(info.tileBasePrice) +
                        info.tilePriceIncrease * static_cast<float>(step) * config.tilesStepPriceCoef;
    return {Constants::ResourceConstant::CoinGuid, FloorToInt(price)};
}

PriceAward LevelSectorInfoProvider::GetSectorOpenPrice(int sector) const {
    return {Constants::ResourceConstant::CoinGuid, currentLevelSectorInfo.at(sector - 1).sectorOpenPrice};
}

const SectorsSettings& LevelSectorInfoProvider::SectorsSettings() const {
    const auto& level = gameLevelService.CurrentLevelData();
    if (!level.sectors) throw std::runtime_error(level.asset + " has no sector settings");
    return *level.sectors;
}

}  // namespace tanwick::game
