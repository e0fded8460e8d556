#pragma once

#include "engine/scene/component.h"

namespace tanwick {
class SignalBus;
class Text;
}  // namespace tanwick

namespace tanwick::game {

namespace kit {
class Bar;
}

class FlyResourceController;
class GlobalResourceStorage;
class HintPopup;
class InventoryFeature;
class ItemPromotion;

/// Pays what was earned while the player was away, as it is or multiplied after an ad, and only once.
/// Closing it collects too.
class OfflinePopup final : public Component {
public:
    static OfflinePopup& Build(GameObject& object);

    /// Times are in seconds. Earnings that are still unclaimed are added to.
    void Show(int coins, int stars, int secondsAway, int maxSeconds);

private:
    void BuildEarnings(GameObject& body);
    void OnEnable() override;
    void OnDisable() override;

    void SetTimeTexts();
    void UpdateBonuses();
    void OnClaimClick();
    Task<> OnRewardClaimClick();
    Task<> CountUpAndClose();
    void AddReward(bool isRewardWatch);
    void ClosePopup();

    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<InventoryFeature> inventory;
    Inject<SignalBus> signalBus;
    Inject<FlyResourceController> flyResourceController;

    Ref<Text> titleTextOffline;
    Ref<kit::Bar> progressBar;
    Ref<GameObject> hintProgressBar;
    Ref<Text> maxTimeText;
    Ref<Text> textCountsCoins;
    Ref<Text> textCountsStars;
    Ref<Text> xBoostMultiplierText;
    Ref<ItemPromotion> watches;
    Ref<HintPopup> hintPopup;

    int amountCoins = 0;
    int amountStars = 0;
    int bonusCoins = 0;
    int bonusStars = 0;
    int offlineTime = 0;
    int maxOfflineTime = 0;
    bool unclaimed = false;
    CancellationSource closing;
};

}  // namespace tanwick::game
