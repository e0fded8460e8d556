/*
 * Draws one upgrade row and turns a tap on its button into a purchase request. Build makes the
 * widgets once, and OnEnable fills them from the row's data, so the data must be set before the
 * row is activated. While the row is active it follows the coin count to switch the button on and
 * off. The purchase itself is left to whoever handles BuyUpgradeSignal.
 */
#include "game/screens/level_upgrades/upgrade_item_ui.h"

#include "engine/inject/signal_bus.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/hud/labels/prices/price_short_ui.h"
#include "game/kit/kit.h"
#include "game/progression/upgrades/buy_upgrade_command.h"

namespace tanwick::game {

UpgradeItemUI& UpgradeItemUI::Build(GameObject& object) {
    auto& view = object.AddComponent<UpgradeItemUI>();
    const auto row = kit::Widget(object).Named("Upgrade").Skin(theme::kCard).AsRow(30, {24, 22, 24, 30});
    view.iconImage = kit::IconTile(row);
    view.typeIconImage = kit::Icon(view.iconImage->gameObject(), {}, 72).Named("Kind").At(Anchor::BottomRight, {2, 4});

    const auto text = kit::Column(row, 0).Grow();
    view.titleText = kit::Label(text).Named("Title").Left();
    view.bonusText = kit::Label(text, "", theme::kHeading.In(theme::kGreenInk)).Named("Bonus").Left();

    const auto buy = kit::BlankButton(row).Named("Buy").Width(260);
    buy->Clicked.Subscribe(&view, &UpgradeItemUI::Buy);
    view.buyButton = buy;
    view.priceUI = PriceShortUI::Build(kit::Box(buy->Content()).At(Anchor::Center), theme::kButtonText);
    return view;
}

void UpgradeItemUI::OnEnable() {
    iconImage->SetSprite(data->Icon());
    typeIconImage->SetSprite(data->TypeIcon());
    titleText->SetText(data->Title());
    bonusText->SetText(data->BonusText());

    ResourceStorage& coins = globalResourceStorage->Money();
    priceUI->SetPrice({coins.Resource(), data->Price()});
    coins.AddedOrRemoved.Subscribe(this, &UpgradeItemUI::UpdateBuyButtonInteractable);
    // The event reports only later changes, so the first state is set by hand.
    UpdateBuyButtonInteractable();
}

void UpgradeItemUI::OnDisable() {
    globalResourceStorage->Money().AddedOrRemoved.Unsubscribe(this);
}

void UpgradeItemUI::UpdateBuyButtonInteractable() {
    // The exact price is enough: with a price of 100 the button works at 100 coins and is off at
    // 99.
    buyButton->SetInteractable(globalResourceStorage->Money().Count() >= data->Price());
}

void UpgradeItemUI::Buy() const {
    // Takes no coins and leaves the row in place; it only names the item to buy.
    signalBus->Fire(BuyUpgradeSignal{data->Item()});
}

}  // namespace tanwick::game
