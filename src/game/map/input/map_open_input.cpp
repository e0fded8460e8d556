/*
 * Turns single-finger presses on the map into game actions: starting or breaking links, clicking
 * buildings, collecting coins and chests, and buying closed tiles. The press is recorded when the
 * finger goes down and decides what its release means. Coins and chests are collected at once on
 * the way down, while clicks, purchases and broken links wait for the release. A second finger or
 * one that starts over the interface voids the press.
 */
#include "game/map/input/map_open_input.h"

#include "engine/inject/signal_bus.h"
#include "engine/input/input.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/connections/map_connection_input.h"
#include "game/economy/income/gpm_service.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/signals.h"
#include "game/hud/haptics/haptic_manager.h"
#include "game/map/input/map_user_input.h"
#include "game/map/map.h"
#include "game/map/sectors/level_sector_info_provider.h"
#include "game/map/tiles/hex_tile.h"
#include "game/progression/map_chests/map_chest_feature.h"
#include "game/progression/map_coins/map_coins_service.h"
#include "game/sdk/analytics/analytic_service.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

bool IsAloneOnMap(const Finger& finger) {
    return !finger.startedOverInterface && Global<Input>().FingerCount() == 1;
}

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void MapOpenInput::Initialize() {
    // Only for the error that it logs about a level without sectors.
    levelsSettings->GetSectorSettingsByLevelGuid(gameLevelService->CurrentLevelGuid());
    Global<Input>().FingerDown.Subscribe(this, &MapOpenInput::OnFingerDown);
    Global<Input>().FingerUp.Subscribe(this, &MapOpenInput::OnFingerUp);
}

void MapOpenInput::Dispose() {
    Global<Input>().FingerDown.Unsubscribe(this);
    Global<Input>().FingerUp.Unsubscribe(this);
}

// Does nothing for a tile that may not be opened yet. If the price cannot be paid it only fires a
// signal, and nothing has changed by then.
void MapOpenInput::DownOnClosed(Hex hex) {
    HexTile& tile = map->GetHexTile(hex);
    if (!tile.AllowOpen()) return;

    // Taken before the tile opens, since the price depends on the sector's count of open tiles.
    // The same amount is withdrawn and reported.
    const PriceAward price = CalculateTileOpenPrice(tile.Sector());
    if (!globalResourceStorage->CanWithdraw(price)) {
        signalBus->Fire(ClickHexWithoutPurchaseSignal{tile});
        return;
    }
    globalResourceStorage->Withdraw(price, Constants::AnalyticConstant::Withdraw::BUY_TILE);
    tile.SetOpen(true);
    ZandorWrapper::AnalyticsManager().TrackChunkCompleted();
    analyticService->TrackChunkStarted(*map, tile.Sector(), price.amount, &tile, gpmService->GPM());
    if (const IHexBuilding* building = map->TryGetBuilding(hex)) building->SetOpen();
    // Comes last, so that the tile and its building are already open when the map is told.
    map->OnOpened(hex);
}

PriceAward MapOpenInput::CalculateTileOpenPrice(int sector) const {
    return levelSectorInfoProvider->CalculateTilePrice(sector, map->OpenTileCount(sector));
}

void MapOpenInput::OnFingerDown(const Finger& finger) {
    // Starting afresh here means that a second finger wipes the first one's press, and the first
    // one's release then does nothing.
    press = {.onMap = IsAloneOnMap(finger)};
    if (press.onMap) {
        ProcessDown(finger);
    } else {
        mapConnectionInput->FinishConnection(true);
    }
}

void MapOpenInput::OnFingerUp(const Finger& finger) {
    if (finger.cancelled) {
        mapConnectionInput->FinishConnection(true);
    } else if (press.onMap && IsAloneOnMap(finger)) {
        ProcessUp(finger);
    }
    // Cleared after every release, also a cancelled one, so nothing carries over to the next.
    press = {};
}

void MapOpenInput::ProcessDown(const Finger& finger) {
    press.downHex = mapUserInput->DownHex();
    if (!IsAllowed(press.downHex)) return;
    // Remembered even when the tile is closed, because TapOnGround needs it to open that tile on
    // release.
    press.tileUnderMouse = map->FindTile(press.downHex);
    if (!press.tileUnderMouse || !press.tileUnderMouse->Open()) return;

    if (IHexBuilding* building = map->TryGetBuilding(press.downHex)) {
        // A press on the middle of an existing link starts no new one, since its release may break
        // that link. A building that allows no outgoing transfers starts none either.
        if (!LinkWithMiddleUnder(finger) && building->Connectable().MaxOutTransfersCount() != 0) {
            mapConnectionInput->StartConnection(building->Connectable(), finger);
        }
        // Mountains do not count as a building here, so their release is handled like one on the
        // ground.
        press.onBuilding = building->Kind() != BuildingTypes::Mountains;
        press.tappedBuilding = building;
    } else if (mapCoinsService->ContainCoin(press.downHex)) {
        press.onCoin = true;
        mapCoinsService->CollectCoin(press.downHex);
        hapticManager->UseHaptic(HapticPreset::LightImpact);
    } else if (mapChestsService->ContainChest(press.downHex)) {
        // Chests share the coin flag; it keeps the release from also acting as a tap on the
        // ground.
        press.onCoin = true;
        mapChestsService->CollectChest(press.downHex);
        hapticManager->UseHaptic(HapticPreset::LightImpact);
    }
}

void MapOpenInput::ProcessUp(const Finger& finger) {
    Log::Info("up {}", TrueOrFalse(press.onBuilding));
    if (press.onBuilding) {
        ReleaseFromBuilding(finger);
    } else if (!press.onCoin && finger.tap && IsAllowed(mapUserInput->CurrentHex())) {
        TapOnGround(finger);
    }
}

// A link whose middle is under the finger goes first: it is broken, and the building gets no
// click.
void MapOpenInput::ReleaseFromBuilding(const Finger& finger) {
    if (IConnection* link = LinkWithMiddleUnder(finger)) {
        mapConnectionInput->BreakConnection(*link);
        mapConnectionInput->FinishConnection(true);
        return;
    }
    // A click must end on the hex where it began. A drag to another hex passes false to
    // FinishConnection instead.
    const bool isClick = finger.tap && press.tappedBuilding && press.downHex == mapUserInput->CurrentHex();
    if (isClick) signalBus->Fire(ClickOnBuildingSignal{*press.tappedBuilding});
    mapConnectionInput->FinishConnection(isClick);
}

// A link under the finger wins over the tile below it, so one tap never both breaks a link and
// buys a tile. The purchase needs a press and release on the same closed hex.
void MapOpenInput::TapOnGround(const Finger& finger) {
    IConnection* link = mapConnectionInput->IsTapOnConnection(finger);
    Log::Info("{}", TrueOrFalse(link));
    if (link) {
        mapConnectionInput->BreakConnection(*link);
    } else if (press.downHex == mapUserInput->CurrentHex() && press.tileUnderMouse && !press.tileUnderMouse->Open()) {
        DownOnClosed(press.downHex);
    }
}

// Answers null unless the finger is on a link and also on its middle; the link is checked first
// because the second test dereferences it.
IConnection* MapOpenInput::LinkWithMiddleUnder(const Finger& finger) const {
    IConnection* link = mapConnectionInput->IsTapOnConnection(finger);
    return link && mapConnectionInput->IsTapOnConnectionMiddle(*link, finger) ? link : nullptr;
}

}  // namespace tanwick::game
