/*
 * Estimates what an existing player has spent on the current level and pays it back through a
 * popup. TryGiveRewardForUpdate stops if the reward was taken, or if no play state can be loaded,
 * and in the latter case marks it as taken. Otherwise it goes through the level's map for as many
 * tiles as were open, keeps the sums in coinsToGive and crystalsToGive, and shows them;
 * OnClaimButtonClicked later pays out those same sums.
 */
#include "game/foundation/migration/game_update_reward_giver.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/ordered_map.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/prefs/saved_record.h"
#include "game/foundation/prefs/user_data_provider.h"
#include "game/foundation/settings/buildings_settings.h"
#include "game/hud/fly/fly_resource_controller.h"
#include "game/hud/update_reward/game_update_reward_popup.h"
#include "game/hud/windows/windows_provider.h"
#include "game/map/level_file/map_data_layer.h"
#include "game/map/play_state/play_state_data.h"
#include "game/map/sectors/level_sector_info_provider.h"

namespace tanwick::game {
namespace {

/// Every mine and factory that the player had opened is taken to have reached this level.
constexpr std::size_t kAssumedLevel = 4;

struct UpdateRewardCalculationData {
    bool HasReachedLimit() const { return globalTileIndex >= previouslyOpenedTiles; }
    void Add(int coins) { accumulatedCoins = SaturatingAdd(accumulatedCoins, coins); }

    // The initialiser in CalculateCoinsToGive fills the first two members by position, so their
    // order matters.
    MapData mapInfo;
    int previouslyOpenedTiles;
    int accumulatedCoins = 0;
    // Runs on over all sectors, while sectorTileIndex starts from 0 in each and picks the tile's
    // price.
    int globalTileIndex = 0;
    int sectorTileIndex = 0;
};

void AddUpgradesOn(Hex hex, const BuildingsSettings& settings, UpdateRewardCalculationData& data) {
    const auto building = std::ranges::find(data.mapInfo.buildings, hex, &MapData::BuildingData::Position);
    if (building == data.mapInfo.buildings.end()) return;
    const BuildingsSettings::BuildingData* kind = settings.GetByGuid(building->resourceType);
    if (!kind || (kind->buildingTypes != BuildingTypes::Mine && kind->buildingTypes != BuildingTypes::Factory)) return;
    // The price at index 0 is left out. With 6 levels those at 1, 2 and 3 are added, with 2 levels
    // just the one at 1, and with none nothing.
    for (std::size_t i = 1; i < std::min(kAssumedLevel, kind->levels.size()); ++i) {
        data.Add(kind->levels[i]->price.at(0).amount);
    }
}

}  // namespace

void GameUpdateRewardGiver::TryGiveRewardForUpdate() {
    if (userDataProvider->hasUpdateRewardTaken.Value()) return;
    const auto playState = LoadRecord<PlayStateData>(userDataProvider->levelUserDataProvider.levelState);
    if (!playState) return userDataProvider->hasUpdateRewardTaken.SetValue(true);

    // The number of open tiles is all that the estimate takes from the play state; which tiles
    // they were is not looked at.
    coinsToGive = CalculateCoinsToGive(static_cast<int>(playState->openTiles.size()));
    crystalsToGive = CalculateCrystalsToGive();
    Popup().SetRewardInfo(coinsToGive, crystalsToGive);
    Popup().Show();
    Popup().ClaimButtonClick.Subscribe(this, &GameUpdateRewardGiver::OnClaimButtonClicked);
}

int GameUpdateRewardGiver::CalculateCoinsToGive(int previouslyOpenedTiles) const {
    UpdateRewardCalculationData data{MapDataLayer::DeserializeMapData(gameLevelService->CurrentLevelFilename()),
                                     previouslyOpenedTiles};
    OrderedMap<int, std::vector<Hex>> sectors;
    // Grouped first, since tiles of one sector need not stand together in the map, and a sector's
    // open price must be added once.
    for (const MapData::TileData& tile : data.mapInfo.tiles) sectors[tile.sector].push_back(tile.Position());

    // With 3 open tiles and sectors of 2 and 4 tiles, this adds both open prices, two tiles of the
    // first sector and one of the second.
    for (const auto& [sector, tiles] : sectors) {
        data.sectorTileIndex = 0;
        data.Add(levelSectorInfoProvider->GetSectorOpenPrice(sector).amount);
        for (const Hex hex : tiles) {
            data.Add(levelSectorInfoProvider->CalculateTilePrice(sector, data.sectorTileIndex++).amount);
            AddUpgradesOn(hex, *buildingsSettings, data);
            ++data.globalTileIndex;
            if (data.HasReachedLimit()) return data.accumulatedCoins;
        }
    }
    return data.accumulatedCoins;
}

void GameUpdateRewardGiver::OnClaimButtonClicked() {
    globalResourceStorage->Money().Add(coinsToGive);
    globalResourceStorage->Keys().Add(crystalsToGive);
    flyResourceController->FlyFrom(Popup().CoinHolder().Position(), Constants::ResourceConstant::CoinGuid);
    flyResourceController->FlyFrom(Popup().CrystalHolder().Position(), Constants::ResourceConstant::CrystalGuid);
    Popup().Hide();
    userDataProvider->hasUpdateRewardTaken.SetValue(true);
}

GameUpdateRewardPopup& GameUpdateRewardGiver::Popup() const {
    return *uiHierarchyProvider->windowsProvider->gameUpdateRewardPopup;
}

}  // namespace tanwick::game
