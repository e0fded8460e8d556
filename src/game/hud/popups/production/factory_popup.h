#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "game/foundation/settings/building_custom_data.h"
#include "game/hud/popups/building_popup.h"
#include "game/hud/popups/production/production_building_popup.h"

namespace tanwick::game {

/// One input of a factory: its picture, and how many are in store of those that a cycle needs.
class PopupResourceObject final : public Component {
public:
    static PopupResourceObject& Build(GameObject& object);

    void SetSprite(Sprite sprite);
    void SetCounter(int current, int target);
    void SetCounterColor(Color color);
    void SetActive(bool isActive) { gameObject().SetActive(isActive); }

private:
    Ref<Image> icon;
    Ref<Text> count;
};

/// A factory: its inputs, whose counters follow its storages, and its product.
class FactoryPopup final : public Component, public IBuildingPopup {
public:
    static constexpr int IN_RESOURCE_SIZE = 60;
    static constexpr float RESOURCE_PANEL_Y_DELTA = 40;

    static FactoryPopup& Build(GameObject& object);

    game::ProductionBuildingPopup& ProductionBuildingPopup() const { return *productionBuildingPopup; }

    GameObject& Self() const override { return gameObject(); }
    Transform& PopupTransform() const override { return productionBuildingPopup->transform(); }
    void FillInfo(IHexBuilding& building) override;
    void Hide() override;

private:
    void CreateInResource(std::span<const ResourceData> inputs, const StorageList& storages);

    Ref<game::ProductionBuildingPopup> productionBuildingPopup;
    Ref<GameObject> resourcePanel;
    Inject<ResourcesSettings> resourcesSettings;
    std::vector<Ref<PopupResourceObject>> inObject;
};

}  // namespace tanwick::game
