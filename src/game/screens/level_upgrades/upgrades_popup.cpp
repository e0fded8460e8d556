/*
 * Fills a scrolling list with the upgrades that are not bought yet and drops a row as soon as its
 * upgrade is bought. Each opening rebuilds the rows from the service; between openings the window
 * does not listen to it. The length of the list decides whether the rows or the notice that all is
 * bought can be seen, so the state is updated after each change to the list.
 */
#include "game/screens/level_upgrades/upgrades_popup.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/inject/signal_bus.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/foundation/signals.h"
#include "game/hud/format/formatting.h"
#include "game/kit/kit.h"
#include "game/progression/upgrades/level_upgrades_service.h"

namespace tanwick::game {
namespace {

// Each entry gives the kind, its small badge, the main picture and the title; the bonus text keeps
// its default. A kind that is missing here makes CreateItemData throw.
std::vector<UpgradesPopup::ItemViewSettings> KindsOfUpgrade() {
    using enum UpgradeType;
    return {{TradeBonusAll, "coin", "upgrades/trade_bonus_all", "Price of all goods"},
            {TradeBonusResource, "coin", "upgrades/trade_bonus_resource", "Sale price"},
            {MapCoin, "icons/arrow_up", "upgrades/map_coin", "Coins on the map"},
            {Investor, "coin", "upgrades/investor", "Investor's coins"},
            {GeneratorSpeed, "icons/bolt", "upgrades/generator_speed", "Production speed"}};
}

GameObject& AddAllBoughtNotice(GameObject& body) {
    const auto notice = kit::Inset(body).Named("AllBought").Grow().AsColumn(8);
    const auto picture = kit::Box(notice).Size(480);
    kit::Shine(picture, 600);
    kit::Icon(picture, "icons/check", 280).At(Anchor::Center);
    kit::Label(notice, "ALL UPGRADES BOUGHT!", theme::kTitle.Outlined(theme::kGold));
    kit::Label(notice, "New ones wait in the next land", theme::kBody.In(theme::kMutedInk));
    return notice;
}

}  // namespace

std::string UpgradesPopup::ItemViewSettings::GetBonusText(int x) const {
    // With the default pattern "+{X}%" and x = 15 this gives "+15%".
    return ReplaceAll(bonusText, "{X}", std::to_string(x));
}

UpgradesPopup& UpgradesPopup::Build(GameObject& object) {
    object.SetName("UpgradesPopup");
    auto& popup = object.AddComponent<UpgradesPopup>();
    const auto window = kit::Window(object, "UPGRADES", {.tall = true});
    window.CloseOnTap();

    const auto rows = kit::ScrollColumn(window.body);
    popup.scrollRect = rows;
    popup.list = object.AddComponent<game::UpgradesList>(UpgradeItemUI::Build, rows->Content().gameObject());
    popup.stateView.Add(State::InProgress, {rows.Object()}).Add(State::Empty, {AddAllBoughtNotice(window.body)});
    // Set once, before any row exists, because the rows' data refers to entries of this vector.
    popup.itemSettings = KindsOfUpgrade();
    return popup;
}

void UpgradesPopup::OnEnable() {
    // Rows of the last opening may be out of date, as purchases are not followed while the window
    // is disabled.
    list->Clear();
    for (const LevelUpgradeItem* item : service->GetNotBoughtUpgrades()) list->Add(CreateItemData(*item));
    service->OnBought.Subscribe(this, &UpgradesPopup::ServiceOnOnBought);
    UpdateStateView();
    scrollRect->SetOffset(kVertical, 0);
}

void UpgradesPopup::OnDisable() {
    service->OnBought.Unsubscribe(this);
    signalBus->Fire(CloseUpgradePopupSignal{});
}

UpgradeItemUI::DataPtr UpgradesPopup::CreateItemData(const LevelUpgradeItem& item) const {
    const auto view = std::ranges::find(itemSettings, item.type, &ItemViewSettings::type);
    if (view == itemSettings.end()) throw std::logic_error("A kind of level upgrade has no view settings");
    // An upgrade bound to a resource shows the picture of that resource; the others show the
    // picture of their kind.
    const Sprite icon = item.IsResourceType() ? resourcesSettings->GetByGuid(item.ResourceId()).icon : view->icon;
    return std::make_shared<ItemData>(item, *view, icon);
}

void UpgradesPopup::UpdateStateView() {
    stateView.SetCurrent(list->Items().empty() ? State::Empty : State::InProgress);
}

void UpgradesPopup::ServiceOnOnBought(const LevelUpgradeItem& item) {
    const auto& rows = list->Items();
    // Rows are matched by the address of the item, so two upgrades of the same kind are told
    // apart. The service must therefore report the same object that it listed.
    const auto row = std::ranges::find(rows, &item, [](const UpgradeItemUI* view) { return &view->Data().Item(); });
    if (row != rows.end()) list->Remove(**row);
    // When the last row has gone, this brings up the notice.
    UpdateStateView();
}

}  // namespace tanwick::game
