/*
 * Displays one currency amount in a pill that acts as a button and passes taps on through OnClick.
 * AddTo builds the widgets, after which Initialize subscribes and draws the first amount; Dispose
 * undoes the subscriptions.
 */
#include "game/hud/top_bar/currency_bar.h"

#include "game/economy/storage/global_resource_storage.h"
#include "game/hud/format/formatting.h"
#include "game/kit/kit.h"

namespace tanwick::game {

CurrencyBar& CurrencyBar::AddTo(GameObject& row, std::string name, std::string currency, Sprite icon) {
    const kit::PillParts pill = kit::CurrencyPill(row, icon);
    auto& bar = pill.root.Named(std::move(name))->AddComponent<CurrencyBar>(std::move(currency));
    bar.amountText = pill.amount;
    bar.button = kit::Tappable(pill.root);
    // The whole pill is the button, so a tap on the plus has to pass through to it.
    pill.plus->SetEnabled(false);
    return bar;
}

void CurrencyBar::Initialize() {
    button->Clicked.Subscribe(this, [this] { OnClick.Raise(); });
    if (ResourceStorage* storage = FollowedStorage()) storage->AddedOrRemoved.Subscribe(this, &CurrencyBar::UpdateText);
    UpdateText();
}

void CurrencyBar::Dispose() {
    // Clears every listener of the button, not just this bar's.
    button->Clicked.Clear();
    if (ResourceStorage* storage = FollowedStorage()) storage->AddedOrRemoved.Unsubscribe(this);
}

// Initialize and Dispose both ask here, so the handler is removed from the same storage it was
// added to. Null means there is nothing to follow, and both callers skip it.
ResourceStorage* CurrencyBar::FollowedStorage() const {
    if (globalResourceStorage->IsMoney(currency)) return &globalResourceStorage->Money();
    if (globalResourceStorage->IsKey(currency)) return &globalResourceStorage->Keys();
    return nullptr;
}

void CurrencyBar::UpdateText() {
    amountText->SetText(IntExtension::ToKFormat(globalResourceStorage->GetAmount(currency)));
}

}  // namespace tanwick::game
