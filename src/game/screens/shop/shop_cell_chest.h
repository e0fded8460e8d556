#pragma once

#include "game/progression/chests/shop_chest_controller.h"
#include "game/screens/shop/shop_cells.h"

namespace tanwick::game {

/// The row of the two chests. The common one is offered free, or else for an ad, or else for crystals.
class ShopCellChest final : public ShopBaseCell {
public:
    static ShopCellChest& Build(GameObject& object);

    void SetData(const ShopScrollData& data, const Callbacks& callbacks) override;

private:
    void UpdateVisuals();
    void Buy(IShopChestController& chest);
    Task<> OpenForAd();
    ShopCommonChestController& Common() const { return shopChestController->ShopCommonChestController(); }
    ShopEpicChestController& Epic() const { return shopChestController->ShopEpicChestController(); }

    Ref<kit::ThemedButton> epicChestButton;
    Ref<kit::ThemedButton> commonChestFreeButton;
    Ref<kit::ThemedButton> commonChestRewardButton;
    Ref<kit::ThemedButton> commonChestPriceButton;

    ShopChestController* shopChestController = nullptr;
    Ref<HintPopup> hintPopup;
    /// How the common chest is offered.
    ChestType chestType = ChestType::CommonPrice;
};

}  // namespace tanwick::game
