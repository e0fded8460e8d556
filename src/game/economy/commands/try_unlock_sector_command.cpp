/*
 * Opens a sector of the map for a price. Payment, unlocking and repainting all happen in one go
 * before the first wait, so no other code sees a half-opened sector between them. Analytics, the
 * rating request or ad, the guides and the unlock signal follow in that order. The wave is
 * computed as a list of tiles with ring numbers, which are then scaled to fractions for the tiles'
 * own effect.
 */
#include "game/economy/commands/try_unlock_sector_command.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/context.h"
#include "engine/core/numbers.h"
#include "engine/inject/signal_bus.h"
#include "game/economy/quests/quests_service.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/foundation/signals.h"
#include "game/guides/guide_manager.h"
#include "game/hud/windows/windows_provider.h"
#include "game/map/map.h"
#include "game/map/sectors/level_sector_info_provider.h"
#include "game/map/sectors/map_sectors.h"
#include "game/map/tiles/hex_tile.h"
#include "game/map/tiles/map_tile_color_painter.h"
#include "game/monetisation/ads/zandor_wrapper_app.h"
#include "game/screens/rate_us/custom_rate_us_popup.h"
#include "game/sdk/analytics/analytic_service.h"

namespace tanwick::game {
namespace {

struct RateUsTurn {
    bool isRateUsShown = false;
};

/// A player who has not answered the request for a rating gets it once in each run, in place of an ad.
bool TakeRateUsTurn() {
    // The order of the two tests matters: the turn is used up only if the player has not answered
    // yet. The exchange returns the old flag, so the first call in a run gets true and later ones
    // false.
    return !PlayerPrefsService::IsCustomRateUsShown() && !std::exchange(Global<RateUsTurn>().isRateUsShown, true);
}

// A neighbour beyond the edge of the map is null and does not count as unlocked.
bool TouchesUnlockedTile(const HexTile& tile, const Map& map) {
    return std::ranges::any_of(Hex(tile.CubePosition()).Neighbours(), [&](Hex hex) {
        const HexTile* neighbour = map.FindTile(hex);
        return neighbour && !neighbour->Locked();
    });
}

}  // namespace

Task<> TryUnlockSectorCommand::Execute(int sector, bool isForce) {
    const PriceAward price = levelSectorInfoProvider->GetSectorOpenPrice(sector);
    if (!isForce && !globalResourceStorage->CanWithdraw(price)) co_return;
    globalResourceStorage->Withdraw(price, Constants::AnalyticConstant::Withdraw::NEW_REGION);
    OpenSector(sector);

    // The guides and the signal wait for this, so listeners hear of the sector only after an ad
    // has ended.
    co_await ShowModule(sector);
    if (sector == 2) guideManager->TryStartGuide(GuidesType::WarehouseGuide);
    if (sector == 3) guideManager->TryStartGuide(GuidesType::RocketGuide);
    signalBus->Fire(UnlockSectorSignal{sector, isForce});
}

std::vector<TryUnlockSectorCommand::SortedTileElement> TryUnlockSectorCommand::UnlockInRings(
    const std::vector<HexTile*>& tiles, const Map& map) {
    std::vector<SortedTileElement> wave;
    const auto isLocked = [](const HexTile* tile) { return tile->Locked(); };
    // For tiles A, B and C in a row, with only A beside unlocked land, the passes give A 0, B 1
    // and C 2. Every pass unlocks at least one tile, so the loop ends.
    for (int priority = 0; std::ranges::any_of(tiles, isLocked); ++priority) {
        // The ring is gathered in full before any of it is unlocked. Otherwise a tile unlocked in
        // this pass would draw its neighbours into the same ring.
        std::vector<HexTile*> ring;
        std::ranges::copy_if(tiles, std::back_inserter(ring),
                             [&](const HexTile* tile) { return isLocked(tile) && TouchesUnlockedTile(*tile, map); });
        if (ring.empty()) std::ranges::copy_if(tiles, std::back_inserter(ring), isLocked);
        for (HexTile* tile : ring) {
            tile->SetLocked(false);
            wave.push_back({priority, tile});
        }
    }
    return wave;
}

void TryUnlockSectorCommand::OpenSector(int sector) {
    std::vector<HexTile*> tiles;
    for (const auto& [hex, tile] : map->Tiles()) {
        if (tile->Sector() == sector) tiles.push_back(tile);
    }
    // The tiles are unlocked before the buildings, sectors and materials are refreshed, so those
    // steps already find them open.
    UnlockSectorTiles(tiles);
    map->SetBuildingsVisibilityBySector(sector);
    mapSectors->Unlock(sector);
    mapSectors->InitializeTilesAllowOpenState();
    for (HexTile* tile : tiles) mapTileColorPainter->SetTileMaterial(*tile);
    questsService->TriggerUnlockSector(sector);
}

void TryUnlockSectorCommand::UnlockSectorTiles(const std::vector<HexTile*>& tiles) {
    const std::vector<SortedTileElement> wave = UnlockInRings(tiles, *map);
    for (const auto& [priority, hexTile] : wave) {
        // Rings 0, 1 and 2 become 0, 0.5 and 1. The minimum of 1 avoids dividing by zero when
        // there is only ring 0. An empty sector never gets here, so back() has an element.
        const int depth = std::max(wave.back().priority, 1);
        hexTile->OnUnlockRegion(static_cast<float>(priority) / static_cast<float>(depth));
    }
}

Task<> TryUnlockSectorCommand::ShowModule(int sectorInLevel) {
    // Opening a sector completes the one before it: for sector 3 this reports 2, and the start
    // below reports 3.
    analyticService->TrackLevelCompleted(gameLevelService->CurrentLevelFilename(), sectorInLevel - 1,
                                         PlayerPrefsService::ContinentNumber(), false);
    if (TakeRateUsTurn()) {
        // The popup is not awaited, unlike the ad, so the rest runs on while it is open.
        uiHierarchyProvider->windowsProvider->customRateUsPopup->Show();
    } else {
        co_await ZandorWrapperApp::ShowInterstitial(Constants::AdsPlacement::REGION_OPEN_INTERSTITIAL);
    }
    PlayerPrefsService::SetTotalOpenSector(SaturatingAdd(PlayerPrefsService::TotalOpenSector(), 1));
    analyticService->TrackLevelStart(sectorInLevel, PlayerPrefsService::ContinentNumber(), false);
}

}  // namespace tanwick::game
