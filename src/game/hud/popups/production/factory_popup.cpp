/*
 * Shows a factory's inputs beside the production panel it shares with mines. FillInfo clears the
 * old input rows, builds one for each consumed resource, then sets the product and shows the
 * panel. Each row goes on following its storage until Hide destroys it.
 */
#include "game/hud/popups/production/factory_popup.h"

#include <fmt/format.h>

#include "engine/ui/graphics/graphic_tweens.h"
#include "game/economy/buildings/hex_building.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/kit/kit.h"

namespace tanwick::game {
namespace {

/// For as long as the row lives.
void FollowStorage(PopupResourceObject& row, ResourceStorage& storage, int needed) {
    // With 3 needed, a count of 2 reads "2/3" in red, and a count of 3 turns it green.
    const auto show = [&row, &storage, needed] {
        row.SetCounter(storage.Count(), needed);
        row.SetCounterColor(storage.Count() < needed ? theme::kRedInk : theme::kGreenInk);
    };
    storage.AddedOrRemoved.Subscribe(&row, show);
    // The signal reports changes, so the first figures need a call of their own.
    show();
}

}  // namespace

PopupResourceObject& PopupResourceObject::Build(GameObject& object) {
    const auto root = kit::Widget(object).Named("Input").Grow();
    auto& row = object.AddComponent<PopupResourceObject>();
    row.icon = kit::Icon(root).Fill({0, 0, 100, 0});
    row.count = kit::Label(root).Named("Count").Fill({96, 0, 0, 0}).Left();
    return row;
}

void PopupResourceObject::SetSprite(Sprite sprite) {
    icon->SetSprite(sprite);
}

void PopupResourceObject::SetCounter(int current, int target) {
    count->SetText(fmt::format("{}/{}", current, target));
}

void PopupResourceObject::SetCounterColor(Color color) {
    // Stock can change again within the 0.2 seconds of a fade, and the old tween would then work
    // against the new one.
    KillTweens(*count);
    ColorTo(*count, color, 0.2s);
}

FactoryPopup& FactoryPopup::Build(GameObject& object) {
    object.SetName("FactoryPopup");
    auto& popup = object.AddComponent<FactoryPopup>();
    popup.productionBuildingPopup = game::ProductionBuildingPopup::AddTo(object, "icons/arrow_right", 760);
    popup.resourcePanel = kit::Column(popup.productionBuildingPopup->Recipe(), 0).Named("Inputs").Width(192);
    // First in the row, but over its skin.
    popup.resourcePanel->SetSiblingIndex(1);
    return popup;
}

void FactoryPopup::FillInfo(IHexBuilding& building) {
    Hide();
    const auto* custom = building.BuildingData().GetCustomData<IProductionBuildingSettings>();
    CreateInResource(custom->ConsumedResources(), building.Storages());
    productionBuildingPopup->SetProduct(custom->ProducedResourceId(), 1);
    productionBuildingPopup->Show(building);
    Open();
}

// Also runs at the start of FillInfo, so that rows of the former factory do not pile up with the
// new ones. Clearing the list lets a repeated call pass without touching destroyed rows.
void FactoryPopup::Hide() {
    for (const Ref<PopupResourceObject>& row : inObject) row->gameObject().Destroy();
    inObject.clear();
    gameObject().SetActive(false);
}

void FactoryPopup::CreateInResource(std::span<const ResourceData> inputs, const StorageList& storages) {
    for (const ResourceData& input : inputs) {
        auto& row = Instantiate(PopupResourceObject::Build, *resourcePanel);
        row.SetSprite(resourcesSettings->GetByGuid(input.resource).icon);
        FollowStorage(row, RequireStorage(storages, input.resource), input.exchangeCount);
        inObject.emplace_back(row);
    }
    // Three inputs give 3 * 60 + 40 = 220 units of height.
    const auto rowsHeight = static_cast<float>(inputs.size() * IN_RESOURCE_SIZE);
    LayoutElement::Of(*resourcePanel).SetFixed(kVertical, rowsHeight + RESOURCE_PANEL_Y_DELTA);
}

}  // namespace tanwick::game
