/*
 * Assembles the interface of the gameplay scene canvas by canvas and records in
 * UIHierarchyProvider the parts that are looked up later. Depth between canvases comes from
 * theme::order; within a canvas, what is made later lies in front. CoreBehaviour keeps the whole
 * hierarchy inactive until the container has run, so the parts are built here before their
 * collaborators are there to be used.
 */
#include "app/gameplay/hierarchies.h"
#include "engine/ui/canvas.h"
#include "game/debug/cheats/debug_console_game_obj.h"
#include "game/guides/canvas/guide_canvas.h"
#include "game/guides/canvas/tutorial_raycaster.h"
#include "game/hud/fly/fly_resource.h"
#include "game/hud/labels/prices/tiles_prices_ui.h"
#include "game/hud/labels/world_space_ui.h"
#include "game/hud/layout/hud_provider.h"
#include "game/hud/pointers/city_pointers.h"
#include "game/hud/pointers/new_sector_pointer.h"
#include "game/hud/popups/popup_provider.h"
#include "game/hud/update_reward/game_update_reward_popup.h"
#include "game/hud/windows/windows_provider.h"
#include "game/kit/theme.h"
#include "game/progression/goals/views/goal_popup_provider.h"
#include "game/progression/map_chests/map_chest_popup.h"
#include "game/screens/chests/chest_popup.h"
#include "game/screens/chests/info_chest_popup.h"
#include "game/screens/chests/reward_popup.h"
#include "game/screens/inventory/inventory_popup.h"
#include "game/screens/inventory/upgrade_inventory_popup.h"
#include "game/screens/investor/investor_popup.h"
#include "game/screens/level_upgrades/upgrades_popup.h"
#include "game/screens/offers/no_ads_popup.h"
#include "game/screens/offers/offer_info_popup.h"
#include "game/screens/offers/offer_offline_popup.h"
#include "game/screens/offers/offer_pack_popup.h"
#include "game/screens/offline/offline_popup.h"
#include "game/screens/rate_us/custom_rate_us_popup.h"
#include "game/screens/settings/settings_popup.h"
#include "game/screens/shop/shop_popup.h"

namespace tanwick::game {
namespace {

BackHudProvider& BuildBackHud(GameObject& canvas) {
    auto& backHud = canvas.AddComponent<BackHudProvider>();
    GameObject& safeArea = SafeArea::Create(canvas);
    // Made before the sector pointer, and so behind it where the two overlap. The provider keeps
    // no reference to it.
    Instantiate(CityPointers::Build, safeArea);
    backHud.newSectorPointer = Instantiate(NewSectorPointer::Build, safeArea);
    return backHud;
}

/// From back to front: a window comes after every window that opens it.
WindowsProvider& BuildWindows(GameObject& canvas) {
    auto& windows = canvas.AddComponent<WindowsProvider>();
    windows.settingsPopup = windows.Add(SettingsPopup::Build);
    windows.upgradesPopup = windows.Add(UpgradesPopup::Build);
    windows.inventoryPopup = windows.Add(InventoryPopup::Build);
    windows.upgradeInventoryPopup = windows.Add(UpgradeInventoryPopup::Build);
    windows.goalPopupProvider = windows.Add(GoalPopupProvider::Build);
    // No field is filled for this window, but its place in the sequence still counts, as it does
    // for the two offer windows added the same way below.
    windows.Add(InvestorPopup::Build);
    // Seventh in the sequence, so it covers the investor window, which is sixth, and is covered by
    // the no-ads window, which is fourteenth.
    windows.shopPopup = windows.Add(ShopPopup::Build);
    windows.mapChestPopup = windows.Add(MapChestPopup::Build);
    windows.infoChestPopup = windows.Add(InfoChestPopup::Build);
    windows.offlinePopup = windows.Add(OfflinePopup::Build);
    windows.Add(OfferOfflinePopup::Build);
    windows.Add(OfferPackPopup::Build);
    windows.offerInfoPopup = windows.Add(OfferInfoPopup::Build);
    windows.noAdsPopup = windows.Add(NoAdsPopup::Build);
    windows.customRateUsPopup = windows.Add(CustomRateUsPopup::Build);
    windows.chestPopup = windows.Add(ChestPopup::Build);
    // Added after the chest window, so that a reward shows over the chest. Only the update reward
    // lies further forward.
    windows.rewardPopup = windows.Add(RewardPopup::Build);
    windows.gameUpdateRewardPopup = windows.Add(GameUpdateRewardPopup::Build);
    return windows;
}

}  // namespace

UIHierarchyProvider& BuildUIHierarchy(GameObject& object) {
    object.SetName("UI");
    auto& ui = object.AddComponent<UIHierarchyProvider>();
    // The written return type matters: without it the lambda would return a GameObject by value
    // instead of a reference to the one in the scene. It captures object by reference and is used
    // only within this function.
    const auto canvas = [&object](const char* name, int order) -> GameObject& {
        return Canvas::Create(object, name, order).gameObject();
    };

    // Three layers share this canvas: the tile prices at the back, the world-space labels over
    // them, and the sector locks in front.
    GameObject& mapLabels = canvas("MapLabels", theme::order::kMapLabels);
    Instantiate(TilesPricesUI::Build, mapLabels);
    Instantiate(WorldSpaceUI::Build, mapLabels);
    // A bare rect stretched over the canvas. Only its object is recorded, as the parent for the
    // locks.
    ui.sectorLocks = &AddRect(mapLabels, "SectorLocks").Stretch().gameObject();

    // One below the HUD, so that the pointers pass behind its controls. This canvas must have an
    // order of its own, since the HUD is a separate canvas.
    ui.backHudProvider = &BuildBackHud(canvas("BackHud", theme::order::kHud - 1));
    ui.hudProvider = &HudProvider::Build(canvas("Hud", theme::order::kHud));
    // Needs the HUD from the line before, because the button goes into the top row that the HUD
    // has built.
    SettingsButton::AddTo(ui.hudProvider->TopRow());

    ui.popupProvider = &PopupProvider::Build(canvas("Popups", theme::order::kBuildingPopups));
    ui.windowsProvider = &BuildWindows(canvas("Windows", theme::order::kWindows));
    // Not recorded in the provider, unlike the canvases around it.
    canvas("FlyingResources", theme::order::kEffects).AddComponent<FlyResourceBehaviour>();
    ui.guideCanvas = &GuideCanvas::Build(canvas("Guides", theme::order::kGuides));

    GameObject& cheats = canvas("Cheats", theme::order::kConsole);
    cheats.AddComponent<ForceGraphicRaycasterActive>();
    DebugConsoleGameObj::Build(cheats);
    return ui;
}

}  // namespace tanwick::game
