#pragma once

#include "engine/scene/game_object.h"
#include "game/progression/chests/shop_chest_controller.h"

namespace tanwick {
class Button;
class Text;
}  // namespace tanwick

namespace tanwick::game {

namespace kit {
class ThemedButton;
class TitleRibbon;
}  // namespace kit

class CardSettings;
class ChestSprites;
class HintPopup;

/// Says what a shop chest holds, and offers it in one way: for crystals, for free or for an ad. Whether that can be
/// done is decided when it is shown.
class InfoChestPopup final : public Component {
public:
    static constexpr char TEXT_EPIC_CHEST[] = "EPIC CHEST";
    static constexpr char TEXT_COMMON_CHEST[] = "COMMON CHEST";

    static InfoChestPopup& Build(GameObject& object);

    void Show(ChestType type);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsEpic() const { return chestType == ChestType::EpicPrice; }
    IShopChestController& Chest() const;
    void SetDescription();
    void UpdateView();
    void OnOpenChestForPrice();
    void OnOpenCommonChestFree();
    Task<> OnOpenCommonChestForReward();
    void Close() { gameObject().SetActive(false); }

    Inject<CardSettings> cardSettings;
    Inject<ShopChestController> shopChestController;

    Ref<kit::TitleRibbon> title;
    Ref<Button> closeButton;
    Ref<Button> backgroundButton;
    Ref<kit::ThemedButton> buyChest;
    Ref<kit::ThemedButton> buyFreeCommon;
    Ref<kit::ThemedButton> buyRewardCommon;
    Ref<Text> priceText;
    Ref<GameObject> descriptionLegendaryCard;
    Ref<ChestSprites> chestSprites;
    Ref<Text> countCommonCard;
    Ref<Text> countRareCard;
    Ref<Text> countEpicCard;
    Ref<Text> countLegendaryCard;
    Ref<Text> countStars;
    Ref<HintPopup> hintPopup;

    ChestType chestType = ChestType::CommonPrice;
    bool isEnoughResourcesForPurchase = false;
};

}  // namespace tanwick::game
