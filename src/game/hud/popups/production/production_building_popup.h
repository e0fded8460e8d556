#pragma once

#include <string_view>

#include "engine/async/task.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphics/sprite.h"
#include "game/economy/storage/resource_storage.h"
#include "game/foundation/identity/price_award.h"

namespace tanwick {
class Button;
class Image;
class SignalBus;
class Text;
}  // namespace tanwick

namespace tanwick::game {

class BoosterModel;
class CalculateResourcePrice;
class GlobalResourceStorage;
class GuideManager;
class HintPopup;
class IHexBuilding;
class InventoryFeature;
class InventoryItem;
class Map;
class ProductionBuildingUpgradeButtonController;
class ResourcesSettings;
class UIHierarchyProvider;
class UpgradePopupStars;

/// The bubble that mines and factories share: the level, the product with its interval and price, and the upgrade.
/// The arrow follows the wallet; the upgrade row shows what held when the popup was filled.
class ProductionBuildingPopup final : public Component {
public:
    /// `cycleIcon` stands over the interval.
    static ProductionBuildingPopup& AddTo(GameObject& parent, Sprite cycleIcon, float width);

    /// The row that leads from the interval to the product and its price.
    GameObject& Recipe() const { return *recipe; }
    Button& UpgradeButton() const;
    Transform& HandPosition() const { return guideHandPosition->transform(); }

    /// The product's picture, how many come at a time, and what one sells for now.
    void SetProduct(std::string_view resource, int amount);
    void Show(IHexBuilding& producer);
    bool IsBuildingMaxLevel() const;

private:
    void BuildRecipe(GameObject& panel, Sprite cycleIcon);
    void OnDisable() override { StopWatchingWallet(); }

    void SetResourcePrice(Text& text, std::string_view resource) const;
    void ShowUpgrade();
    void StopWatchingWallet();
    void UpdateUpgradeVisualCue();
    void UpdateGeneratorSpeedInfo();

    InventoryItem* GatingItem() const;
    bool IsUpgradeBlockedByItem() const;
    bool HasEnoughResourcesForUpgrade() const;
    bool IsItemMarkerActive(const InventoryItem* item) const;

    void OnUpgradeClick();
    void OnAdsUpgradeClick();
    void OnItemClick(InventoryItem& item);
    Task<> UpgradeForAd(IHexBuilding& producer);
    void ShowAgain();

    Ref<Text> titleText;
    Ref<Text> levelText;
    Ref<GameObject> levelUpArrow;
    Ref<UpgradePopupStars> upgradePopupStars;
    Ref<GameObject> recipe;
    Ref<Text> speedText;
    Ref<Text> speedUpText;
    Ref<Image> productIcon;
    Ref<Text> productCountText;
    Ref<Text> goldText;
    Ref<ProductionBuildingUpgradeButtonController> productionBuildingUpgradeButtonController;
    Ref<GameObject> guideHandPosition;
    Ref<HintPopup> noAdsAvailable;

    Inject<ResourcesSettings> resourcesSettings;
    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<BoosterModel> boosterModel;
    Inject<SignalBus> signalBus;
    Inject<Map> map;
    Inject<CalculateResourcePrice> calculateResourcePrice;
    Inject<InventoryFeature> inventory;
    Inject<GuideManager> guideManager;
    Inject<UIHierarchyProvider> uiHierarchyProvider;

    IHexBuilding* building = nullptr;
    PriceAward price;
    StorageList priceStorages;
    Task<> adUpgrade;
};

}  // namespace tanwick::game
