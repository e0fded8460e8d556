#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace tanwick::game {

class ChestPopup;
class CustomRateUsPopup;
class GameUpdateRewardPopup;
class GoalPopupProvider;
class InfoChestPopup;
class InventoryPopup;
class MapChestPopup;
class NoAdsPopup;
class OfferInfoPopup;
class OfflinePopup;
class RewardPopup;
class SettingsPopup;
class ShopPopup;
class UpgradeInventoryPopup;
class UpgradesPopup;

/// Holds the full-screen windows. A window is open while its object is active; there is no stack.
class WindowsProvider final : public Component {
public:
    /// Builds a closed window from its template, in front of those added before it.
    template <class Builder>
    auto& Add(const Builder& build) {
        auto& window = InstantiateInactive(build, gameObject());
        allWindows.emplace_back(ObjectOf(window));
        return window;
    }

    bool IsAnyWindowOpened() const;
    /// Both look once a frame, from the next frame on.
    Task<> AwaitAllWindowsClosed() const;
    Task<> AwaitAnyWindowsOpen() const;
    void HideAllWindows() const;

    Ref<UpgradesPopup> upgradesPopup;
    Ref<GoalPopupProvider> goalPopupProvider;
    Ref<NoAdsPopup> noAdsPopup;
    Ref<ShopPopup> shopPopup;
    Ref<InventoryPopup> inventoryPopup;
    Ref<UpgradeInventoryPopup> upgradeInventoryPopup;
    Ref<ChestPopup> chestPopup;
    Ref<RewardPopup> rewardPopup;
    Ref<InfoChestPopup> infoChestPopup;
    Ref<SettingsPopup> settingsPopup;
    Ref<GameUpdateRewardPopup> gameUpdateRewardPopup;
    Ref<MapChestPopup> mapChestPopup;
    Ref<OfflinePopup> offlinePopup;
    Ref<CustomRateUsPopup> customRateUsPopup;
    Ref<OfferInfoPopup> offerInfoPopup;

private:
    std::vector<Ref<GameObject>> allWindows;
};

}  // namespace tanwick::game
