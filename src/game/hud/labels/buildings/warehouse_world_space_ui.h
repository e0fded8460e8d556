/*
 * Pairs each storage with the icon that stands for it, so that a change of stock needs no lookup
 * and no rebuilding.
 */
#pragma once

#include <string_view>
#include <vector>

#include "game/economy/storage/resource_storage.h"
#include "game/hud/labels/label_base.h"

namespace tanwick {
class Image;
}

namespace tanwick::game {

class WarehouseResourceIcon final : public Component {
public:
    static WarehouseResourceIcon& Build(GameObject& object);

    WarehouseResourceIcon& SetResource(std::string_view resource);

private:
    Ref<Image> iconImage;
};

/// The icons of all that a warehouse has in stock.
class WarehouseWorldSpaceUI final : public BuildingUIBase {
public:
    static WarehouseWorldSpaceUI& Build(GameObject& object);
    using BuildingUIBase::BuildingUIBase;

private:
    struct Stock {
        StoragePtr storage;
        Ref<WarehouseResourceIcon> icon;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateIcons();

    // A child that holds the grid and its plate. Switching it off leaves the label itself enabled,
    // so it still hears when stock comes back.
    Ref<GameObject> iconsParent;
    std::vector<Stock> icons;
};

}  // namespace tanwick::game
