#pragma once

#include <optional>

#include "engine/async/task.h"
#include "engine/core/injection.h"
#include "engine/scene/component.h"

namespace tanwick {
class Text;
}

namespace tanwick::game {

class GlobalResourceStorage;
class HeldAmount;
class InventoryFeature;
class InventoryItem;
class ItemCardView;
class ResourceExchange;
class ShopController;
class WindowsController;

/// Offers the cards and stars that an item's next level lacks, for crystals. It takes the crystals; whoever asked
/// credits what was bought.
class BuyResourcesPopup final : public Component {
public:
    struct BuyResult {
        bool isSuccess = false;
        int boughtStars = 0;
        int boughtCards = 0;
    };

    static BuyResourcesPopup& Build(GameObject& object);

    /// The answer is cancelled when the popup closes without a purchase, or is asked again.
    Task<BuyResult> BuyResourcesForItem(const InventoryItem& item);
    int GetNeededCards() const;
    int GetNeededStars() const;

    /// Without enough crystals it leads to the shop's.
    void OnClickUpgrade();
    void OnClosePopup();

private:
    void UpdateUI();

    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<InventoryFeature> inventoryFeature;
    Inject<ResourceExchange> resourceExchange;
    Inject<WindowsController> windowsController;
    Inject<ShopController> shopController;

    Ref<ItemCardView> card;
    Ref<Text> countCards;
    Ref<Text> countStars;
    Ref<HeldAmount> crystalAmount;
    const InventoryItem* inventoryItem = nullptr;
    int countCrystals = 0;
    int countNeedCrystals = 0;
    std::optional<CompletionSource<BuyResult>> showTask;
};

}  // namespace tanwick::game
