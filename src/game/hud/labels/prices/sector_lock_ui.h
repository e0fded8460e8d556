#pragma once

#include "engine/core/event.h"
#include "engine/inject/hooks.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/foundation/identity/price_award.h"
#include "game/foundation/lifecycle.h"
#include "game/hud/views/state_view.h"
#include "game/kit/buttons.h"
#include "game/map/hex/hex.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class GlobalResourceStorage;
class LevelSectorInfoProvider;
class Map;
class MapSectors;
class PriceUI;

/// The padlock and price of a locked sector. Once every tile of the sector before is open the price is a button,
/// which asks for the unlock; the lock itself pays nothing. `MapSectors` makes, places and removes it.
class SectorLockUI final : public Component, public IManuallyInitializable {
public:
    /// Takes the sector's number.
    using Factory = tanwick::Factory<SectorLockUI&, int>;

    enum class State { Any, Next };

    static SectorLockUI& Build(GameObject& object);

    void Construct(int lockedSector) { sector = lockedSector; }
    void Initialize() override;

    int Sector() const { return sector; }
    FractionalHex Hex() const { return hex; }
    void SetHex(FractionalHex value) { hex = value; }
    Button& UnlockButton() const { return *unlockButton; }
    /// Where a guide's hand points.
    RectTransform& GuideTransform() const { return RectOf(*unlockButton); }
    /// Whatever the wallet holds.
    bool IsSectorAvailableToBuy() const;

    /// At every change of the coins or the map while the sector is available.
    Event<SectorLockUI&> OnAvailableToBuy;

private:
    void AddPrice();
    void AddTexts();
    void UpdateUnlockButton();
    void SetUpHelpText();
    bool IsSectorOpen(int number) const;
    void OnUnlockClick();
    void ShowHintNotEnoughCoins();

    Ref<kit::ThemedButton> unlockButton;
    Ref<PriceUI> priceUI;
    StateView<State> stateView;
    Ref<GameObject> helpText;
    Ref<Text> textHintCoins;
    Color colorHintCoins;
    Vec3 positionHintCoins{0};
    Vec3 impulse{0.1f};
    Tween tweenHint;

    Inject<SignalBus> signalBus;
    Inject<Map> map;
    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<LevelSectorInfoProvider> levelSectorInfoProvider;
    Inject<MapSectors> mapSectors;

    PriceAward openPrice;
    FractionalHex hex;
    int sector = 0;
};

}  // namespace tanwick::game
