#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "game/economy/storage/resource_storage.h"
#include "game/hud/popups/building_popup.h"

namespace tanwick {
struct Finger;
}

namespace tanwick::game {

class StorageUI;

/// The goods that a warehouse held when it was tapped, with counts that follow its storages.
class WarehousePopup final : public Component, public IBuildingPopup {
public:
    static WarehousePopup& Build(GameObject& object);

    GameObject& Self() const override { return gameObject(); }
    Transform& PopupTransform() const override { return transform(); }
    void FillInfo(IHexBuilding& building) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFingerDown(const Finger& finger);
    void ShowItem(const StoragePtr& storage);

    Ref<GameObject> itemsParent;
    Ref<GameObject> hintWarehouseEmpty;
    /// By resource.
    OrderedMap<std::string, Ref<StorageUI>> items;
};

}  // namespace tanwick::game
