/*
 * The bar is assembled in code: a dock with four buttons, their markers, and a row of boosts
 * above. It lives under one of two roots, one of which ends above the banner, and moves between
 * them as the ad margin changes. AddTo builds everything first, and Initialize then connects the
 * taps to the popups and starts the markers and boosts that need it. Dispose undoes this in the
 * same order.
 */
#include "game/hud/bottom_bar/bottom_hud_provider.h"

#include <algorithm>
#include <array>

#include "engine/ui/canvas.h"
#include "game/hud/boosts/boost_buttons_controller.h"
#include "game/hud/bottom_bar/button_markers.h"
#include "game/hud/popups/popups_controller.h"
#include "game/kit/kit.h"
#include "game/progression/goals/goal_marker.h"

namespace tanwick::game {
namespace {

constexpr float kDockHeight = 224;
// The boosts start 36 above the dock, at 224 + 36 = 260 from the bar's bottom.
constexpr float kBoostsBottom = kDockHeight + 36;
/// The dock reaches past the banner's room and the edge of the screen, so that it never floats.
constexpr float kDockOverhang = 400;

template <class Marker>
Marker& AddMarker(BottomHudButton& button) {
    // The component goes on the button and is only handed the dot, so hiding the dot does not
    // switch off the component that has to show it again.
    GameObject& dot = kit::Marker(button.MarkerContainer()).Hidden();
    return button.gameObject().AddComponent<Marker>(dot);
}

}  // namespace

BottomHudProvider& BottomHudProvider::AddTo(GameObject& safeArea) {
    const auto withBanner = kit::Box(safeArea, "WithBanner").Fill({0, 0, 0, theme::kBannerHeight});
    const auto withoutBanner = kit::Box(safeArea, "WithoutBanner").Fill();
    auto& bar = kit::Box(withoutBanner, "BottomBar").DockBottom(kDockHeight)->AddComponent<BottomHudProvider>();
    bar.withAdBannerRoot = withBanner;
    bar.withoutAdBannerRoot = withoutBanner;
    bar.BuildDock();
    bar.boostsRow =
        kit::Box(bar.gameObject(), "Boosts").DockBottom(theme::kButtonHeight, {theme::kScreenMargin, kBoostsBottom});
    bar.boostsRow->AddComponent<CanvasGroup>();
    bar.boostButtonsController = game::BoostButtonsController::AddTo(*bar.boostsRow);
    // This comes after the boosts are built, so that their buttons are among those that close the
    // popups. They are still hidden at this point, hence the search includes inactive objects.
    bar.buttonsHudProvider = bar.gameObject().GetComponentsInChildren<Button>(Search::IncludeInactive);
    return bar;
}

void BottomHudProvider::BuildDock() {
    dockSkin = kit::Box(gameObject(), "Dock").Fill({0, 0, 0, -kDockOverhang}).Skin(theme::kDock);
    const auto row = kit::Row(gameObject(), 16).Named("Buttons").Fill({30, 0});
    shopButton = BottomHudButton::AddTo(row, "Shop", "icons/shop", "SHOP");
    inventoryButton = BottomHudButton::AddTo(row, "Inventory", "icons/bag", "ITEMS");
    upgradesButton = BottomHudButton::AddTo(row, "Upgrades", "icons/arrow_up", "UPGRADES");
    goalsButton = BottomHudButton::AddTo(row, "Goals", "icons/flag", "GOALS");

    // The shop and goal markers are not kept, because Initialize and Dispose make no calls to
    // them.
    AddMarker<ShopButtonMarker>(*shopButton);
    inventoryButtonMarker = AddMarker<InventoryButtonMarker>(*inventoryButton);
    upgradesButtonMarker = AddMarker<UpgradesButtonMarker>(*upgradesButton);
    AddMarker<GoalMarker>(*goalsButton);
}

void BottomHudProvider::Initialize() {
    for (Button* button : buttonsHudProvider) button->Clicked.Subscribe(this, [this] { popupsController->CloseAll(); });
    upgradesButtonMarker->Initialize();
    inventoryButtonMarker->Initialize();
    boostButtonsController->Initialize();
}

void BottomHudProvider::Dispose() {
    for (Button* button : buttonsHudProvider) button->Clicked.Clear();
    upgradesButtonMarker->Dispose();
    inventoryButtonMarker->Dispose();
    boostButtonsController->Dispose();
}

void BottomHudProvider::SetButtonActive(BottomHudButton& button, bool isActive, bool isInteractable) {
    button.SetVisible(isActive);
    // Set for a hidden button as well, so it has the right look when it is shown later.
    button.SetInteractable(isInteractable);
}

void BottomHudProvider::SetAdMarginActive(bool isActive) {
    GameObject& root = isActive ? *withAdBannerRoot : *withoutAdBannerRoot;
    // A repeated call with the same value leaves the layout alone.
    if (gameObject().Parent() == &root) return;
    gameObject().SetParent(root);
    // Docked again after the move, so that the bar lies at the bottom of its new root.
    RectOf(*this).DockBottom(kDockHeight);
}

void BottomHudProvider::SetBoostsShown(bool isShown) {
    boostsRow->RequireComponent<CanvasGroup>().SetAlpha(isShown ? 1 : 0);
}

void BottomHudProvider::LateUpdate() {
    // An empty dock would only hide the map.
    dockSkin->SetActive(std::ranges::any_of(std::array{shopButton, inventoryButton, upgradesButton, goalsButton},
                                            [](const auto& button) { return button->gameObject().ActiveSelf(); }));
}

}  // namespace tanwick::game
