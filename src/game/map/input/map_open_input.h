#pragma once

#include <optional>

#include "engine/core/injection.h"
#include "game/foundation/identity/price_award.h"
#include "game/foundation/lifecycle.h"
#include "game/map/hex/hex.h"

namespace tanwick {
class SignalBus;
struct Finger;
}  // namespace tanwick

namespace tanwick::game {

class AnalyticService;
class GameLevelService;
class GlobalResourceStorage;
class GPMService;
class HapticManager;
class HexTile;
class IConnection;
class IHexBuilding;
class IMapChestsService;
class IMapCoinsService;
class LevelSectorInfoProvider;
class LevelsSettings;
class Map;
class MapConnectionInput;
class MapUserInput;

/// Decides what a press on the map means: a link dragged from a building, a tap on a building, a press that collects
/// a coin, a tap that breaks a link, or a tap that buys a tile.
class MapOpenInput final : public Owner, public IManuallyInitializable, public IManuallyDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    /// The press in progress began on an open building other than mountains.
    bool DownOnBuilding() const { return press.onBuilding; }
    void SetDownOnBuilding(bool value) { press.onBuilding = value; }

    /// While there is one, touches on any other hex do nothing.
    std::optional<Hex> OnlyAllowedInput() const { return onlyAllowedInput; }
    void SetOnlyAllowedInput(std::optional<Hex> hex) { onlyAllowedInput = hex; }

    /// Buys the tile, if it may be opened and the wallet can pay.
    void DownOnClosed(Hex hex);
    PriceAward CalculateTileOpenPrice(int sector) const;

private:
    /// What is remembered from a press until its release.
    struct Press {
        /// One finger alone came down, beside the interface. The release of any other press is ignored.
        bool onMap = false;
        Hex downHex;
        HexTile* tileUnderMouse = nullptr;
        IHexBuilding* tappedBuilding = nullptr;
        bool onBuilding = false;
        /// It has collected something, and its release does nothing more.
        bool onCoin = false;
    };

    void OnFingerDown(const Finger& finger);
    void OnFingerUp(const Finger& finger);
    void ProcessDown(const Finger& finger);
    void ProcessUp(const Finger& finger);
    void ReleaseFromBuilding(const Finger& finger);
    void TapOnGround(const Finger& finger);
    bool IsAllowed(Hex hex) const { return !onlyAllowedInput || *onlyAllowedInput == hex; }
    IConnection* LinkWithMiddleUnder(const Finger& finger) const;

    Inject<LevelsSettings> levelsSettings;
    Inject<GameLevelService> gameLevelService;
    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<SignalBus> signalBus;
    Inject<IMapChestsService> mapChestsService;
    Inject<IMapCoinsService> mapCoinsService;
    Inject<AnalyticService> analyticService;
    Inject<HapticManager> hapticManager;
    Inject<GPMService> gpmService;
    Inject<LevelSectorInfoProvider> levelSectorInfoProvider;
    Inject<MapConnectionInput> mapConnectionInput;
    Inject<Map> map;
    Inject<MapUserInput> mapUserInput;
    std::optional<Hex> onlyAllowedInput;
    Press press;
};

}  // namespace tanwick::game
