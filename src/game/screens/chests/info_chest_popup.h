#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/progression/chests/shop_chest_controller.h"

namespace tanwick {
class Text;
}

namespace tanwick::game {

namespace kit {
class ThemedButton;
class TitleRibbon;
}  // namespace kit

class CardSettings;
class ChestSprites;
class HintPopup;

/// Says what a chest of the shop holds, with the one button that takes it in the way it is offered.
class InfoChestPopup final : public Component {
public:
    static InfoChestPopup& Build(GameObject& object);

    void Show(ChestType type);

private:
    void SetDescription();
    void UpdateView();
    void OnOpenChestForPrice();
    void OnOpenCommonChestFree();
    Task<> OnOpenCommonChestForReward();
    bool IsEpic() const { return chestType == ChestType::EpicPrice; }
    IShopChestController& Chest() const;

    Inject<CardSettings> cardSettings;
    Inject<ShopChestController> shopChestController;

    Ref<kit::TitleRibbon> title;
    Ref<ChestSprites> chestSprites;
    /// Of the common, rare, epic and legendary cards, and of the stars.
    std::array<Ref<Text>, 5> ranges;
    Ref<GameObject> descriptionLegendaryCard;
    Ref<kit::ThemedButton> buyChest;
    Ref<kit::ThemedButton> buyFreeCommon;
    Ref<kit::ThemedButton> buyRewardCommon;
    Ref<HintPopup> hintPopup;

    ChestType chestType = ChestType::CommonPrice;
    /// As it was when the window opened.
    bool isEnoughResourcesForPurchase = false;
};

}  // namespace tanwick::game
