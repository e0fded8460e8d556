#pragma once

#include "engine/core/injection.h"
#include "engine/scene/component.h"
#include "game/kit/frames.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class BuyResourcesPopup;
class GlobalResourceStorage;
class HeldAmount;
class InventoryCardStorage;
class InventoryFeature;
class InventoryItem;
class ItemBonusPanel;
class ItemBuildingsPanel;
class ItemCardView;
class UIHierarchyProvider;

/// The window in which the player looks at one item and levels it up for stars and cards.
class UpgradeInventoryPopup final : public Component {
public:
    static UpgradeInventoryPopup& Build(GameObject& object);

    void Show(InventoryItem& shown);
    void UpdateUI() { Show(*item); }
    void ClosePopup() { gameObject().SetActive(false); }
    bool IsMaxItemLevel() const;

    /// Where stars or cards are missing it offers them for crystals, or else leads to the shop's chests.
    void UpgradeItem();
    void OpenShop();

    /// Holds the upgrade button, and nothing that closes the window.
    GameObject& MiddlePanel() const { return *middlePanel; }
    Button& UpgradeButton() const { return *upgradeButton; }

    /// Each time an item is shown that lacks cards for its next level.
    Event<InventoryItem&> OnLowCardTrigger;

private:
    void BuildPortrait(GameObject& body);
    void BuildPrice(GameObject& panel);
    void OnDisable() override;

    void SetPortrait();
    void SetInfoPanel();
    void SetBarPanel();
    void SetUpgradeButton();
    Task<> StartBuyResourceTask();
    InventoryCardStorage& Cards() const;
    bool HasEnoughCards() const;

    Inject<SignalBus> signalBus;
    Inject<UIHierarchyProvider> uiHierarchyProvider;
    Inject<InventoryFeature> inventoryFeature;
    Inject<GlobalResourceStorage> globalResourceStorage;

    Ref<GameObject> middlePanel;
    Ref<kit::TitleRibbon> header;
    Ref<Image> itemShine;
    Ref<Image> itemImage;
    Ref<Text> itemRarityText;
    Ref<Text> levelInventoryText;
    Ref<Text> itemDescription;
    Ref<ItemBuildingsPanel> panelWithHouse;
    Ref<ItemBonusPanel> bonusPanel;
    Ref<GameObject> progressGroup;
    Ref<ItemCardView> card;
    Ref<HeldAmount> cardAmount;
    Ref<HeldAmount> starAmount;
    Ref<kit::ThemedButton> upgradeButton;
    Ref<GameObject> lockedImageButtonObj;
    Ref<BuyResourcesPopup> buyResourcesPopup;
    InventoryItem* item = nullptr;
};

}  // namespace tanwick::game
