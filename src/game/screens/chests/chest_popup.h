#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/foundation/identity/kinds.h"
#include "game/progression/reward_data.h"

namespace tanwick {
class Image;
class Text;
}  // namespace tanwick

namespace tanwick::game {

class ChestAnimation;
class ChestCard;
class ChestModel;
class GlobalResourceStorage;
class InventoryFeature;
class MaxItemCardConverter;
class ShiftCard;
class UIHierarchyProvider;
struct ChestItem;

/// The opening of a chest. The whole pack is credited before anything is shown, so leaving early loses nothing.
/// The cards then come out one by one; a tap hurries one, and the reward window sums them up.
class ChestPopup final : public Component {
public:
    static ChestPopup& Build(GameObject& object);

    void Show(bool isEpicChest);

private:
    void OnDisable() override { PreparingClosure(); }
    void PreparingClosure();

    /// False for loot that is neither stars nor an item.
    bool GetReward(const ChestItem& entry);
    void InitChestView(bool isEpic);

    void OnTap();
    void OpenChest();
    Task<> PlayCard();
    Task<> OpenFullCard();
    Rarity CurrentRarity() const;
    void TintCardRays();
    void CreateShiftCard(Rarity rarity);
    void DestroyShiftCard();
    void ShowCardsLeft();
    void Skip();
    int CountElements() const { return static_cast<int>(loot.size()); }

    Inject<InventoryFeature> inventory;
    Inject<ChestModel> chestModel;
    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<UIHierarchyProvider> uiHierarchyProvider;
    Inject<MaxItemCardConverter> maxItemCardConverter;

    Ref<ChestAnimation> chest;
    /// The cards live here; its origin is their home.
    Ref<GameObject> stage;
    Ref<ChestCard> card;
    Ref<Image> cardRays;
    Ref<ShiftCard> shiftCard;
    Ref<Text> textSKip;
    Ref<GameObject> prompt;
    Ref<Text> countCardInChest;
    Ref<GameObject> objectCountCardInChest;

    std::vector<RewardData> loot;
    int numberCard = 0;
    bool isOpenChest = false;
    /// The last thing that happened was a tap that revealed a card.
    bool isLastOpenFullCard = false;
    CancellationSource cancellationTokenSource;
};

}  // namespace tanwick::game
