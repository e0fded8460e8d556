/*
 * Builds a progress bar with a level badge at each end and keeps it in step with the city's model.
 * A level-up refreshes the badges and then the bar, while a change in the exchange storage
 * refreshes the bar alone. The state view swaps the bar's white cap for an arrow once the target
 * is reached.
 */
#include "game/hud/labels/buildings/city_level_ui.h"

#include <algorithm>
#include <string>

#include "game/economy/buildings/kinds/city.h"
#include "game/hud/labels/label_widgets.h"
#include "game/kit/kit.h"

namespace tanwick::game {
namespace {

kit::Widget<Text> LevelBadge(GameObject& bar, Vec2 end, float size, Color color) {
    // Shifts the badge outwards by half of its size less 14: a badge of 54 on the left end moves
    // by -20, and one of 46 on the right end by +16.
    const auto badge = kit::Box(bar, "Badge").Size(size).At(end, {(end.x - 0.5f) * (size - 14), 0});
    labels::Disc(badge, size, color, theme::kWhite);
    return kit::Label(badge, "", theme::kTiny.In(theme::kWhite)).Fill();
}

}  // namespace

CityLevelUI& CityLevelUI::Build(GameObject& object) {
    object.SetName("CityLevel");
    auto& ui = object.AddComponent<CityLevelUI>(LabelPlacement{CornerEnum::Bottom});
    const auto bar = kit::Box(object, "Progress").Size(92, 26).At(Anchor::Center, {0, 16});
    ui.container = bar;
    ui.progressBarImage = labels::Gauge(bar, theme::kGold);
    const auto cap = kit::Shape(ui.progressBarImage->gameObject(), theme::kWhite).Size(7, 18).At(Anchor::Left);
    ui.progressBarCap = &cap.Rect();
    ui.currentLevelText = LevelBadge(bar, Anchor::Left, 54, theme::kBlue).Named("Level");
    ui.nextLevelText = LevelBadge(bar, Anchor::Right, 46, theme::kTrack).Named("NextLevel");
    const auto arrow = labels::UpArrow(bar, 60).At(Anchor::Right, {16, 52});
    ui.stateView.Add(State::InProgress, {cap}).Add(State::ReadyToLevelUp, {arrow});
    return ui;
}

void CityLevelUI::OnEnable() {
    Model().ExchangeStorage().AddedOrRemoved.Subscribe(this, &CityLevelUI::UpdateExchangeCount);
    Building().Level().OnLevelUp.Subscribe(this, &CityLevelUI::UpdateLevel);
    // Changes made while the label was disabled raised no update here, so everything is read
    // afresh.
    UpdateLevel();
}

void CityLevelUI::OnDisable() {
    Model().ExchangeStorage().AddedOrRemoved.Unsubscribe(this);
    Building().Level().OnLevelUp.Unsubscribe(this);
}

void CityLevelUI::UpdateLevel() {
    const IBuildingLevel& level = Building().Level();
    container->SetActive(!level.IsMaxLevelReached());
    // At the top level there is no next level to name or to measure, so the hidden bar keeps its
    // old contents.
    if (level.IsMaxLevelReached()) return;
    currentLevelText->SetText(std::to_string(level.Level()));
    nextLevelText->SetText(std::to_string(level.Level() + 1));
    UpdateExchangeCount();
}

void CityLevelUI::UpdateExchangeCount() {
    // The storage subscription stays active at the top level, so this check is needed here as well
    // as in UpdateLevel.
    if (Building().Level().IsMaxLevelReached()) return;
    const int count = Model().ExchangeStorage().Count();
    const int target = Model().NextLevelTargetExchangeCount();
    // Caps the bar at full and also keeps a target of 0 out of the division. A count of 3 against
    // a target of 12 gives 0.25.
    const float fill = count >= target ? 1 : static_cast<float>(count) / static_cast<float>(target);
    progressBarImage->SetFillAmount(fill);
    // The cap is a child of the gauge, so anchoring it at the fill fraction keeps it on the moving
    // edge.
    progressBarCap->SetAnchors({fill, 0.5f});
    stateView.SetCurrent(count >= target ? State::ReadyToLevelUp : State::InProgress);
}

CityModel& CityLevelUI::Model() const {
    // The reference cast throws std::bad_cast if this label is put on a building that is not a
    // City.
    return dynamic_cast<City&>(Building()).CityModel();
}

}  // namespace tanwick::game
