/*
 * Shows the lock and price of a sector and offers the price as a button once the sector before it
 * is open. Build makes the parts, Construct gives the sector number, and Initialize then reads the
 * price and subscribes to the storages, the map and the unlock signal. Those events lead to
 * UpdateUnlockButton and SetUpHelpText, which work everything out again from the current state. A
 * tap fires TryUnlockSectorSignal or, when coins are short, shows a hint.
 */
#include "game/hud/labels/prices/sector_lock_ui.h"

#include <algorithm>
#include <vector>

#include "engine/inject/signal_bus.h"
#include "engine/ui/graphics/graphic_tweens.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/signals.h"
#include "game/hud/labels/label_widgets.h"
#include "game/hud/labels/prices/price_ui.h"
#include "game/hud/labels/world_space_ui.h"
#include "game/kit/kit.h"
#include "game/map/map.h"
#include "game/map/sectors/level_sector_info_provider.h"
#include "game/map/sectors/map_sectors.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {
namespace {

constexpr Vec2 kPricePlace{0, -52};
constexpr Seconds kHintFadeTime = 0.5s;
constexpr Seconds kHintPunchTime = 0.2s;
constexpr Seconds kHintStayTime = 1s;

}  // namespace

SectorLockUI& SectorLockUI::Build(GameObject& object) {
    object.SetName("SectorLock");
    auto& ui = object.AddComponent<SectorLockUI>();
    kit::Icon(object, "icons/lock", 132).At(Anchor::Center, {0, 72});
    ui.AddPrice();
    ui.AddTexts();
    return ui;
}

void SectorLockUI::AddPrice() {
    const auto plate = kit::Box(gameObject(), "Cost").Size(260, 84).At(Anchor::Center, kPricePlace + Vec2(0, 5));
    labels::Plate(plate);
    // The button covers the plate: it spans y from -106 to 2, the plate from -89 to -5.
    unlockButton = kit::BlankButton(gameObject()).Named("Unlock").Size(280, 108).At(Anchor::Center, kPricePlace);
    unlockButton->Clicked.Subscribe(this, &SectorLockUI::OnUnlockClick);
    priceUI = PriceUI::Build(kit::Box(plate).At(Anchor::Center), theme::kButtonText);
    stateView.Add(State::Any, {plate}).Add(State::Next, {unlockButton->gameObject()});
}

void SectorLockUI::AddTexts() {
    const auto help = kit::Box(gameObject(), "Help").At(Anchor::Center, {0, -146});
    helpText = help;
    const auto words = kit::Label(help, "Open all tiles first", theme::kMapText);
    // The words are hidden by distance and their parent by SetUpHelpText, so neither rule undoes
    // the other.
    help->AddComponent<HideOnFarDistance>(std::vector<GameObject*>{words});

    textHintCoins = kit::Label(gameObject(), "Not enough coins", theme::kLarge.Outlined(theme::kOrange))
                        .Named("Hint")
                        .At(Anchor::Center, {0, -206});
    positionHintCoins = textHintCoins->transform().LocalPosition();
}

void SectorLockUI::Initialize() {
    // Comes first, since the button's colour and the choice of storages to watch depend on the
    // price.
    openPrice = levelSectorInfoProvider->GetSectorOpenPrice(sector);
    priceUI->SetPrice(openPrice);
    UpdateUnlockButton();

    for (const StoragePtr& storage : globalResourceStorage->GetResourceStorages(openPrice.currency)) {
        storage->AddedOrRemoved.Subscribe(this, &SectorLockUI::UpdateUnlockButton);
    }
    map->Opened.Subscribe(this, &SectorLockUI::UpdateUnlockButton);
    map->Opened.Subscribe(this, &SectorLockUI::SetUpHelpText);
    signalBus->Subscribe<TryUnlockSectorSignal>(this, &SectorLockUI::SetUpHelpText);
    SetUpHelpText();

    // Taken before the text is made transparent. Read afterwards, it would have alpha 0 and the
    // hint would never fade in.
    colorHintCoins = textHintCoins->GetColor();
    textHintCoins->SetAlpha(0);
}

bool SectorLockUI::IsSectorAvailableToBuy() const {
    // Relies on the state that UpdateUnlockButton set last, which is why that method sets it
    // before asking.
    return stateView.Current() == State::Next && unlockButton->Interactable();
}

void SectorLockUI::UpdateUnlockButton() {
    // Only the colour tells that coins are short. The button still takes the tap, which then shows
    // the hint.
    unlockButton->SetColor(globalResourceStorage->CanWithdraw(openPrice) ? theme::kGreen : theme::kDisabled);
    const bool next = IsSectorOpen(sector - 1);
    stateView.SetCurrent(next ? State::Next : State::Any);
    // The price moves from its plate onto the button, to sink with it.
    GameObject& face = unlockButton->Content();
    // The parent check lets the move happen once, though this runs at each change of coins or map.
    if (next && priceUI->gameObject().Parent() != &face) priceUI->gameObject().SetParent(face);
    if (IsSectorAvailableToBuy()) OnAvailableToBuy.Raise(*this);
}

void SectorLockUI::SetUpHelpText() {
    // With sector 2 as the current one, the text shows on the lock of sector 3 while sector 2
    // still has a closed tile.
    helpText->SetActive(sector - mapSectors->Current() == 1 && !IsSectorOpen(mapSectors->Current()));
}

bool SectorLockUI::IsSectorOpen(int number) const {
    // Tiles of other sectors pass, so a number that no tile has counts as open.
    return std::ranges::all_of(
        map->Tiles(), [number](const auto& entry) { return entry.second->Sector() != number || entry.second->Open(); });
}

void SectorLockUI::OnUnlockClick() {
    // Asked anew at the tap instead of being read from the button's colour.
    if (globalResourceStorage->CanWithdraw(openPrice)) {
        signalBus->Fire(TryUnlockSectorSignal{.sector = sector});
    } else {
        ShowHintNotEnoughCoins();
    }
}

void SectorLockUI::ShowHintNotEnoughCoins() {
    Text& hint = *textHintCoins;
    tweenHint.Kill();
    // A punch that is cut short would leave the text larger with every tap.
    hint.transform().SetLocalScale(1);
    // The hint sits below the help text at y -206, or takes its place at -146 when that text is
    // hidden.
    hint.transform().SetLocalPosition(helpText->ActiveSelf() ? positionHintCoins
                                                             : helpText->transform().LocalPosition());
    // Takes 0.5 + 0.2 + 1 + 0.5 = 2.2 s. After a kill it fades in from whatever alpha was left.
    tweenHint = Sequence(hint)
                    .Append(ColorTo(hint, colorHintCoins, kHintFadeTime))
                    .Append(PunchScale(hint.transform(), impulse, kHintPunchTime, 1, 1))
                    .AppendInterval(kHintStayTime)
                    .Append(FadeTo(hint, 0, kHintFadeTime));
}

}  // namespace tanwick::game
