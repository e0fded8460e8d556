#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/sprite.h"

namespace tanwick {
class Button;
class Image;
class Text;
}  // namespace tanwick

namespace tanwick::game {

class InventoryItem;

/// The upgrade row of a mine or a factory: the item that gates its levels, the price, and the upgrade for an ad.
class ProductionBuildingUpgradeButtonController final : public Component {
public:
    struct Data {
        bool isUpgradeBlockedByItem = false;
        /// Null for a product that no item is bound to.
        InventoryItem* item = nullptr;
        /// The item can be levelled up now.
        bool isItemMarkerActive = false;
        int upgradePrice = 0;
        /// The item level that unlocks further building levels, or `INT_MAX`.
        int nextLevelItemBlock = 0;
        bool hasEnoughResourceForUpgrade = false;

        bool IsUpgradeButtonInteractable() const { return hasEnoughResourceForUpgrade && !isUpgradeBlockedByItem; }
    };

    static ProductionBuildingUpgradeButtonController& AddTo(GameObject& panel);

    Button& UpgradeButton() const { return *upgradeButton; }
    Event<>& AdsUpgradeClicks() const;

    void UpdateVisuals(const Data& data);
    void SetMarkerActive(bool isActive);
    void SetItemImage(Sprite sprite);
    void ClickItem(InventoryItem& item) const { OnItemClick.Raise(item); }

    Event<InventoryItem&> OnItemClick;

private:
    void ShowItem(InventoryItem& item);

    Ref<Button> itemButton;
    Ref<Image> inventoryImage;
    Ref<GameObject> marker;
    Ref<Text> itemText;
    Ref<Button> upgradeButton;
    Ref<Text> upgradeButtonLabel;
    Ref<Button> adsButton;
};

}  // namespace tanwick::game
