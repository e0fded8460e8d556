#pragma once

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "game/foundation/identity/kinds.h"
#include "game/progression/chests/chest_model.h"

namespace tanwick {
class Button;
class Text;
}  // namespace tanwick

namespace tanwick::game {

class ChestAnimation;
class ChestCard;
class GlobalResourceStorage;
class InventoryFeature;
class MaxItemCardConverter;
class ShiftCard;
class UIHierarchyProvider;

/// Opens a chest. The whole pack is credited before anything is shown, so leaving early loses nothing. Then the chest
/// gives up one card after another, a tap hurries each, and the reward popup sums them up.
class ChestPopup final : public Component {
public:
    static constexpr Seconds TIME_TO_FALL{0.3f};
    static constexpr Seconds TIME_FLIGHT_CARD{0.5f};
    /// From the start of the flight to the card's face.
    static constexpr Seconds TIME_BEFORE_SHOW{2};
    static constexpr Seconds TIME_BEFORE_NEXT_CARD{4.7f};
    static constexpr Seconds TIME_BEFORE_NEXT_CARD_AFTER_OPEN_CARD{0.55f};
    static constexpr Seconds TIME_SHOP_SKIP{0.5f};

    static ChestPopup& Build(GameObject& object);
    void Construct();

    /// Takes the next pack of that kind, credits it, and waits for the first tap.
    void Show(bool isEpicChest);

private:
    void OnEnable() override;
    void OnDisable() override { PreparingClosure(); }

    void GetReward(const ChestItems& pack);
    bool Credit(const ChestItem& entry);
    void InitChestView(bool isEpic);

    void OpenFirstChest();
    void OpenNextChest();
    void OpenChest();
    Task<> OpenChestAnimator();
    Task<> StartAnimationShiftCard();
    Task<> OpenFullCard();
    void CheckSkipButton();
    void Skip();
    void PreparingClosure();

    int CountElements() const { return static_cast<int>(chestItems.loot.size()); }
    Rarity CurrentRarity() const;
    void ShowCardsLeft(int count);
    void DestroyShiftCard();

    Inject<InventoryFeature> inventoryFeature;
    Inject<ChestModel> chestModel;
    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<UIHierarchyProvider> uiHierarchyProvider;
    Inject<MaxItemCardConverter> maxItemCardConverter;

    Ref<Button> clickObject;
    Ref<Button> skipButton;
    Ref<Text> textSKip;
    Ref<GameObject> invitation;
    Ref<ChestAnimation> chest;
    Ref<ChestCard> card;
    Ref<Text> countCardInChest;
    Ref<GameObject> objectCountCardInChest;
    Ref<ShiftCard> shiftCard;

    /// The entries of the pack that were credited.
    ChestItems chestItems;
    int numberCard = 0;
    bool isOpenChest = false;
    /// The current card was revealed by a tap, so the next tap is for the next card.
    bool isLastOpenFullCard = false;
    Vec3 positionCard{0};
    CancellationSource cancellationTokenSource;
    Tween fadeTween;
};

}  // namespace tanwick::game
