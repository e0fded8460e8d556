/*
 * Fills a popup with a city's trade multiplier and its progress to the next level. FillInfo closes
 * the popup, takes the new city, sets the texts and opens it again; while it is enabled, changes
 * in the city's exchange storage refresh the bar. The button fires a signal for the upgrade and
 * then fills the popup anew. `building` has to be set before the object is enabled, as OnEnable
 * reads the city from it.
 */
#include "game/hud/popups/city_popup.h"

#include <fmt/format.h>

#include "engine/core/number_text.h"
#include "engine/inject/signal_bus.h"
#include "game/economy/buildings/kinds/city.h"
#include "game/foundation/signals.h"
#include "game/hud/popups/popup_heading.h"
#include "game/kit/kit.h"
#include "game/progression/upgrades/level_upgrades_service.h"

namespace tanwick::game {
namespace {

constexpr char kLevelDescriptionPattern[] = "Sell goods to reach level {0}";

}  // namespace

CityPopup& CityPopup::Build(GameObject& object) {
    object.SetName("CityPopup");
    auto& popup = object.AddComponent<CityPopup>();
    const auto panel = kit::Bubble(object);
    const auto heading = PopupHeading::AddTo(panel);
    popup.titleText = heading.title;
    popup.levelText = heading.note;
    const auto maxLevel = kit::Label(heading.noteRow, kMaxLevelText, theme::kNote);
    kit::Icon(heading.row, "icons/city", 104);

    const auto trade = kit::Inset(panel).AsRow(14);
    kit::Icon(trade, "icons/trade", 76);
    kit::Label(trade, "Trade bonus", theme::kNote).Grow().Left();
    popup.tradeBonusText = kit::Label(trade, "", theme::kHeading);
    popup.tradeBonusDeltaText = kit::Label(trade, "", theme::kBody.In(theme::kGreenInk));

    // The level note and the progress column share one state, so a city at its highest level shows
    // the max label in place of both.
    popup.stateView.Add(State::Upgrade, {heading.note, popup.BuildProgress(panel)}).Add(State::MaxLevel, {maxLevel});
    return popup;
}

GameObject& CityPopup::BuildProgress(GameObject& panel) {
    const auto progress = kit::Column(panel, 14).Named("Progress");
    levelDescriptionText = kit::Label(progress, "", theme::kSmall);
    exchangeBar = kit::ProgressBar(progress, theme::kGold, 56);
    const auto button = kit::TextButton(progress, "LEVEL UP").Named("Upgrade");
    upgradeButton = button;
    upgradeButton->Clicked.Subscribe(this, &CityPopup::OnUpgradeClick);
    upgradeStateView.Add(UpgradeState::InProgress, {}).Add(UpgradeState::Ready, {button});
    return progress;
}

void CityPopup::OnEnable() {
    CityModel().ExchangeStorage().AddedOrRemoved.Subscribe(this, &CityPopup::UpdateExchangeCount);
}

void CityPopup::OnDisable() {
    CityModel().ExchangeStorage().AddedOrRemoved.Unsubscribe(this);
}

void CityPopup::FillInfo(IHexBuilding& city) {
    // Disabling unsubscribes through `building`, so the popup must close while that still names
    // the old city. The other way round, the old city's storage would keep its subscription.
    Hide();
    building = &city;
    const IBuildingLevel& level = city.Level();
    const bool isMax = level.IsMaxLevelReached();
    stateView.SetCurrent(isMax ? State::MaxLevel : State::Upgrade);
    titleText->SetText(city.BuildingData().title);

    const int bonus = CityModel().TradeBonus();
    // Bonuses are in hundredths: 20 from the city and 5 from upgrades give 25 / 100 + 1, shown as
    // x1.25. With 35 at the next level the delta below is 0.15, as the upgrades count the same
    // before and after.
    tradeBonusText->SetText("x" +
                            FixedText(static_cast<float>(bonus + upgradesService->GetTradeBonusAll()) / 100 + 1, 2));
    tradeBonusDeltaText->gameObject().SetActive(!isMax);
    if (!isMax) {
        const int nextBonus = dynamic_cast<const CityLevelData&>(level.GetNextData()).tradeBonus;
        tradeBonusDeltaText->SetText("+" + ShortestText(static_cast<float>(nextBonus - bonus) / 100));
        levelDescriptionText->SetText(fmt::format(kLevelDescriptionPattern, level.Level() + 1));
        UpdateExchangeCount();
        levelText->SetText(LevelText(level.Level()));
    }
    Open();
}

CityModel& CityPopup::CityModel() const {
    return dynamic_cast<City&>(*building).CityModel();
}

bool CityPopup::IsReady() const {
    return !building->Level().IsMaxLevelReached() &&
           CityModel().ExchangeStorage().Count() >= CityModel().NextLevelTargetExchangeCount();
}

void CityPopup::UpdateExchangeCount() {
    if (building->Level().IsMaxLevelReached()) return;
    const int count = CityModel().ExchangeStorage().Count();
    const int target = CityModel().NextLevelTargetExchangeCount();
    // A count past the target fills the bar and no more, while the text keeps the real figures: 30
    // of 120 gives 0.25, and 130 of 120 gives 1 with "130/120".
    exchangeBar->Show(IsReady() ? 1 : static_cast<float>(count) / static_cast<float>(target),
                      fmt::format("{}/{}", count, target));
    upgradeStateView.SetCurrent(IsReady() ? UpgradeState::Ready : UpgradeState::InProgress);
}

void CityPopup::OnUpgradeClick() {
    if (!IsReady()) return;
    signalBus->Fire(UpgradeBuildingSignal{*building});
    FillInfo(*building);
}

}  // namespace tanwick::game
