/*
 * Runs the two timed boosts and tells listeners which buttons to show. A click launches a boost
 * and applies its effect, Tick ends it and takes the effect back, and each such change goes
 * through ChangeState. Inventory items scale multipliers and durations, which ApplyItems must have
 * filled before a launch, since a duration of zero would end the boost almost at once.
 */
#include "game/economy/boosts/booster_model.h"

#include <utility>

#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/inject/signal_bus.h"
#include "game/economy/buildings/hex_building.h"
#include "game/foundation/settings/income_settings.h"
#include "game/foundation/signals.h"
#include "game/guides/guide_manager.h"
#include "game/map/map.h"
#include "game/progression/inventory/inventory_item.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

// The bonus is a percentage: 25 gives a factor of 1.25.
float FactorOf(const InventoryItem& item) {
    return 1 + static_cast<float>(item.CurrentBonus()) * 0.01f;
}

}  // namespace

void Boost::Init(BoosterState state, float newMultiplier, int newDurationSecond) {
    currentState = state;
    multiplier = newMultiplier;
    durationSecond = newDurationSecond;
}

void Boost::Launch() {
    currentState = BoosterState::Active;
    launchTime = Time::Now();
    lifeTime = 0;
}

// A boost that has ended returns early, so the caller undoes its effect only once per launch. An
// age equal to the duration still counts as running.
bool Boost::Advance() {
    if (!IsActive()) return false;
    const double age = Time::Now() - launchTime;
    lifeTime = static_cast<float>(age);
    if (age > durationSecond) currentState = BoosterState::InActive;
    return !IsActive();
}

void BoosterModel::Initialize() {
    durationItem->OnUpgradeOrExistsChanged.Subscribe(this, &BoosterModel::OnItemChanged);
    multiplierItem->OnUpgradeOrExistsChanged.Subscribe(this, &BoosterModel::OnItemChanged);
    guideManager->OnGuideCompleted.Subscribe(this, &BoosterModel::OnGuideCompleted);
    ApplyItems();
    ChangeState();
}

void BoosterModel::Tick() {
    if (speedBoost.Advance()) {
        SetProductionSpeed(1);
        ChangeState();
    }
    if (extraBoost.Advance()) {
        extraBonus = 1;
        ChangeState();
    }
}

void BoosterModel::Dispose() {
    durationItem->OnUpgradeOrExistsChanged.Unsubscribe(this);
    multiplierItem->OnUpgradeOrExistsChanged.Unsubscribe(this);
    guideManager->OnGuideCompleted.Unsubscribe(this);
}

void BoosterModel::ClickSpeedButton() {
    signalBus.Fire<X2BoostActivateSignal>();
    speedBoost.Launch();
    SetProductionSpeed(speedBoost.multiplier);
    ChangeState();
}

// The multiplier is copied at the launch, so an item upgraded meanwhile does not alter the running
// income bonus.
void BoosterModel::ClickExtraButton() {
    extraBoost.Launch();
    extraBonus = extraBoost.multiplier;
    ChangeState();
}

float BoosterModel::SpeedResourcesMoveMultiplier() const {
    return settings.speedResourcesMoveMultiplier;
}

float BoosterModel::DurationMultiplier() const {
    return FactorOf(*durationItem);
}

float BoosterModel::SpeedBoosterItemPercent() const {
    return FactorOf(*multiplierItem);
}

// Passes each boost's state through, so a running one goes on. Its new duration counts at once,
// because Advance compares the age with it every tick. This also overwrites a multiplier set by
// SetSpeedMultiplier.
void BoosterModel::ApplyItems() {
    const auto& config = ZandorWrapper::ConfigManager().GetConfig();
    speedBoost.Init(speedBoost.currentState, settings.speedMultiplier * SpeedBoosterItemPercent(),
                    Duration(config.speedBoostTimeSecond));
    extraBoost.Init(extraBoost.currentState, settings.extraMoneyMultiplier * ExtraMoneyBoosterItemPercent(),
                    Duration(config.extraIncomeBoostTimeSecond));
}

// The generators hold their own multiplier, so a running speed boost has to be pushed to them
// again after the recalculation.
void BoosterModel::OnItemChanged() {
    ApplyItems();
    if (IsActiveSpeedBoost()) SetProductionSpeed(speedBoost.multiplier);
    OnUpdateItems.Raise();
}

void BoosterModel::OnGuideCompleted() {
    const bool isHidden = currentBoostState == ButtonState::HideAllButton;
    if (isHidden && guideManager->IsGuideComplete(GuidesType::MapUpgradeGuide)) ChangeState();
}

// 60 configured seconds with a factor of 1.25 become 75.
int BoosterModel::Duration(int configuredSeconds) const {
    return RoundToInt(DurationMultiplier() * static_cast<float>(configuredSeconds));
}

void BoosterModel::SetProductionSpeed(float multiplier) const {
    for (const IHexBuilding* building : map.GetGenerationBuilding()) {
        building->Generator()->SetSpeedMultiplier(multiplier);
    }
}

// The order decides: an unfinished map upgrade guide hides the buttons even while boosts run, and
// the X2 guide outranks a running income boost as long as the speed boost is off.
ButtonState BoosterModel::CalculateState() const {
    if (!guideManager->IsGuideComplete(GuidesType::MapUpgradeGuide)) return ButtonState::HideAllButton;
    if (!guideManager->IsGuideComplete(GuidesType::X2Boost) && !IsActiveSpeedBoost()) return ButtonState::IsGuide;
    if (IsActiveSpeedBoost()) return IsActiveMultiplier() ? ButtonState::AllActive : ButtonState::SpeedBoostActive;
    return IsActiveMultiplier() ? ButtonState::ExtraBoostActive : ButtonState::BoostNotActive;
}

// Raises the event even if the state stays the same. When the buttons are hidden, the previous
// state is reported as hidden too, so listeners see no transition from a visible one.
void BoosterModel::ChangeState() {
    const ButtonState previous = std::exchange(currentBoostState, CalculateState());
    const bool isHidden = currentBoostState == ButtonState::HideAllButton;
    OnStateChange.Raise(currentBoostState, isHidden ? currentBoostState : previous);
}

}  // namespace tanwick::game
