/*
 * Joins a scene component to the building popup interface, so one object can be filled and placed
 * by the popup controller and still follow its city while enabled. The two state views are nested:
 * the upgrade one matters only while the outer one shows State::Upgrade.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/hud/popups/building_popup.h"
#include "game/hud/views/state_view.h"

namespace tanwick {
class Button;
class SignalBus;
class Text;
}  // namespace tanwick

namespace tanwick::game {

namespace kit {
class Bar;
}
class CityModel;
class LevelUpgradesService;

/// A city's trade multiplier and its way to the next level, which the player grants once the sales have earned it.
class CityPopup final : public Component, public IBuildingPopup {
public:
    enum class State { Upgrade, MaxLevel };
    enum class UpgradeState { InProgress, Ready };

    static CityPopup& Build(GameObject& object);

    GameObject& Self() const override { return gameObject(); }
    Transform& PopupTransform() const override { return transform(); }
    void FillInfo(IHexBuilding& city) override;

private:
    GameObject& BuildProgress(GameObject& panel);
    void OnEnable() override;
    void OnDisable() override;

    // The method hides the type of the same name inside this class, hence the `game::`.
    game::CityModel& CityModel() const;
    bool IsReady() const;
    void UpdateExchangeCount();
    void OnUpgradeClick();

    StateView<State> stateView;
    StateView<UpgradeState> upgradeStateView;
    Ref<Text> titleText;
    Ref<Text> levelText;
    Ref<Button> upgradeButton;
    Ref<Text> tradeBonusText;
    Ref<Text> tradeBonusDeltaText;
    Ref<Text> levelDescriptionText;
    Ref<kit::Bar> exchangeBar;

    Inject<LevelUpgradesService> upgradesService;
    Inject<SignalBus> signalBus;
    // Not owned, and null until the first FillInfo, which must come before the object is enabled.
    IHexBuilding* building = nullptr;
};

}  // namespace tanwick::game
