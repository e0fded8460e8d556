#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/hud/bottom_bar/bottom_hud_button.h"

namespace tanwick::game {

class BoostButtonsController;
class InventoryButtonMarker;
class PopupsController;
class UpgradesButtonMarker;

/// The bottom bar: four buttons on a dock, and the boosts above them. A tap on any of them closes the building popups.
class BottomHudProvider final : public Component {
public:
    static BottomHudProvider& AddTo(GameObject& safeArea);

    void Initialize();
    void Dispose();

    BottomHudButton& ShopButton() const { return *shopButton; }
    BottomHudButton& InventoryButton() const { return *inventoryButton; }
    BottomHudButton& UpgradesButton() const { return *upgradesButton; }
    BottomHudButton& GoalsButton() const { return *goalsButton; }
    game::BoostButtonsController& BoostButtonsController() const { return *boostButtonsController; }

    static void SetButtonActive(BottomHudButton& button, bool isActive, bool isInteractable);
    /// Whether the bar leaves room for the banner below it.
    void SetAdMarginActive(bool isActive);
    /// For a guide that points at the map beneath them. They run on unseen.
    void SetBoostsShown(bool isShown);

private:
    void BuildDock();
    void LateUpdate() override;

    Inject<PopupsController> popupsController;

    Ref<GameObject> withAdBannerRoot;
    Ref<GameObject> withoutAdBannerRoot;
    Ref<GameObject> dockSkin;
    Ref<GameObject> boostsRow;
    Ref<BottomHudButton> shopButton;
    Ref<BottomHudButton> inventoryButton;
    Ref<BottomHudButton> goalsButton;
    Ref<BottomHudButton> upgradesButton;
    Ref<game::BoostButtonsController> boostButtonsController;
    std::vector<Button*> buttonsHudProvider;
    Ref<UpgradesButtonMarker> upgradesButtonMarker;
    Ref<InventoryButtonMarker> inventoryButtonMarker;
};

}  // namespace tanwick::game
