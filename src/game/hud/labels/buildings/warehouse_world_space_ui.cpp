#include "game/hud/labels/buildings/warehouse_world_space_ui.h"

#include "game/economy/buildings/hex_building.h"
#include "game/hud/labels/label_widgets.h"
#include "game/kit/kit.h"

namespace tanwick::game {

WarehouseResourceIcon& WarehouseResourceIcon::Build(GameObject& object) {
    const auto box = kit::Widget(object).Named("Stock").Size(42);
    auto& icon = object.AddComponent<WarehouseResourceIcon>();
    icon.iconImage = kit::Icon(box).Fill();
    return icon;
}

WarehouseResourceIcon& WarehouseResourceIcon::SetResource(std::string_view resource) {
    iconImage->SetSprite(labels::ResourceIcon(resource));
    return *this;
}

WarehouseWorldSpaceUI& WarehouseWorldSpaceUI::Build(GameObject& object) {
    object.SetName("WarehouseStock");
    auto& ui = object.AddComponent<WarehouseWorldSpaceUI>(LabelPlacement{CornerEnum::Bottom, true});
    ui.iconsParent = labels::Capsule(object, 0, {8, 4}).Named("Icons").At(Anchor::Center, {0, 14});
    return ui;
}

void WarehouseWorldSpaceUI::Awake() {
    for (const StoragePtr& storage : Building().Storages()) {
        auto& icon = Instantiate(WarehouseResourceIcon::Build, *iconsParent);
        icons.push_back({storage, icon.SetResource(storage->Resource())});
    }
}

void WarehouseWorldSpaceUI::OnEnable() {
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
    iconsParent->SetActive(anyInStock);
}

}  // namespace tanwick::game
