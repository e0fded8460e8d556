#pragma once

#include <array>

#include "engine/core/injection.h"
#include "game/kit/buttons.h"
#include "game/kit/frames.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class GlobalResourceStorage;
class IInAppService;
class InventoryFeature;
class InventoryItem;
class IOfferSettings;
class ItemCardView;
class OfferController;
struct InGameInappConfig;
struct Offer;

/// Sells the cards and stars for the next level of one item. Any purchase closes it.
class OfferOfflinePopup final : public Component {
public:
    static OfferOfflinePopup& Build(GameObject& object);

    void Show(const InventoryItem& item);

private:
    /// One of the two columns, for the item as it is and as it would be.
    struct LevelView {
        static LevelView AddTo(GameObject& row, Color color);
        void Show(const InventoryItem& item, int itemLevel, int itemBonus) const;

        Ref<Text> level;
        Ref<Image> resource;
        Ref<Text> bonus;
    };

    void OnEnable() override;
    void OnDisable() override;
    void SetOfferInfo(const InventoryItem& item);
    void ClickBuy();
    void PurchasePurchaseSuccess();

    Inject<SignalBus> signalBus;
    Inject<InventoryFeature> inventory;
    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<IOfferSettings> offerSettings;
    Inject<InGameInappConfig> inGameSettings;
    Inject<IInAppService> inAppService;
    Inject<OfferController> offerController;

    Ref<kit::TitleRibbon> header;
    Ref<Image> imageItem;
    Ref<Text> rarityItem;
    Ref<Image> backgroundRarityItem;
    Ref<Text> descriptionItem;
    LevelView from;
    LevelView to;
    Ref<ItemCardView> cards;
    Ref<Text> countCards;
    Ref<Text> countStars;
    Ref<Text> profitText;
    Ref<kit::ThemedButton> buttonBuy;

    const Offer* offer = nullptr;
};

}  // namespace tanwick::game
