/*
 * Shows what a warehouse holds as a grid of icons under the building, one for each of its
 * storages. Build makes the empty grid and Awake fills it from the building's storages, so the
 * building must be set before then. From OnEnable to OnDisable a change in a storage leads to
 * UpdateIcons, which switches existing icons on or off and makes no new ones.
 */
#include "game/hud/labels/buildings/warehouse_world_space_ui.h"

#include "game/economy/buildings/hex_building.h"
#include "game/hud/labels/label_widgets.h"
#include "game/kit/kit.h"

namespace tanwick::game {
namespace {

constexpr int kIconsInRow = 4;
constexpr float kIconSize = 38;

}  // namespace

WarehouseResourceIcon& WarehouseResourceIcon::Build(GameObject& object) {
    object.SetName("Stock");
    auto& icon = object.AddComponent<WarehouseResourceIcon>();
    icon.iconImage = kit::Icon(object).Fill();
    return icon;
}

WarehouseResourceIcon& WarehouseResourceIcon::SetResource(std::string_view resource) {
    iconImage->SetSprite(labels::ResourceIcon(resource));
    return *this;
}

WarehouseWorldSpaceUI& WarehouseWorldSpaceUI::Build(GameObject& object) {
    object.SetName("WarehouseStock");
    auto& ui = object.AddComponent<WarehouseWorldSpaceUI>(LabelPlacement{CornerEnum::Bottom, true});
    const auto grid = kit::Grid(object, kIconsInRow, Vec2(kIconSize), 0).Named("Icons").Fit();
    // With the pivot on its top edge the grid grows downwards as icons wrap into a new row, and
    // its top stays put.
    grid.Rect().SetPivot(Anchor::Top).SetAnchoredPosition({0, kIconSize});
    labels::Plate(grid, {8, 3})->SetCornerSize(22);
    ui.iconsParent = grid;
    return ui;
}

void WarehouseWorldSpaceUI::Awake() {
    for (const StoragePtr& storage : Building().Storages()) {
        auto& icon = Instantiate(WarehouseResourceIcon::Build, *iconsParent);
        icons.push_back({storage, icon.SetResource(storage->Resource())});
    }
}

void WarehouseWorldSpaceUI::OnEnable() {
    // Changes made while the label was disabled were not heard, so the icons catch up here first.
    UpdateIcons();
    for (const Stock& stock : icons) stock.storage->AddedOrRemoved.Subscribe(this, &WarehouseWorldSpaceUI::UpdateIcons);
}

void WarehouseWorldSpaceUI::OnDisable() {
    for (const Stock& stock : icons) stock.storage->AddedOrRemoved.Unsubscribe(this);
}

void WarehouseWorldSpaceUI::UpdateIcons() {
    bool anyInStock = false;
    for (const auto& [storage, icon] : icons) {
        icon->gameObject().SetActive(!storage->Empty());
        anyInStock |= !storage->Empty();
    }
    // Without this the plate would stay visible with no icons on it.
    iconsParent->SetActive(anyInStock);
}

}  // namespace tanwick::game
