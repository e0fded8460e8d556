#pragma once

#include <string_view>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/inject/hooks.h"

namespace tanwick::game {

class GlobalResourceStorage;
class UIHierarchyProvider;
class WindowsProvider;

/// The way in which the shop offers a chest.
enum class ChestType { EpicPrice, CommonPrice, CommonReward, CommonFree };

/// One chest of the shop, which is sold for crystals.
class IShopChestController {
public:
    virtual ~IShopChestController() = default;

    virtual int Price() const = 0;
    bool CanBeBought() const;
    /// The caller asks `CanBeBought` first.
    virtual void Buy() = 0;

    Event<> Open;  ///< The chest has been opened, in whatever way.

protected:
    IShopChestController(GlobalResourceStorage& globalResourceStorage, const UIHierarchyProvider& uiHierarchyProvider);

    GlobalResourceStorage& globalResourceStorage;
    const WindowsProvider& windowsProvider;
};

/// The common chest can also be had for free and for an ad, each on a clock of its own.
class ShopCommonChestController final : public IShopChestController, public Owner {
public:
    /// In hours, between two chests for an ad.
    static constexpr float REWARD_INTERVAL = 8;

    ShopCommonChestController(GlobalResourceStorage& wallet, const UIHierarchyProvider& uiHierarchyProvider)
        : IShopChestController(wallet, uiHierarchyProvider) {}

    int Price() const override;
    void Buy() override;

    /// In hours.
    float FreeChestReplenishInterval() const;
    bool IsFreeChestAvailable() const;
    /// Whether the time for it has come.
    bool IsFreeChestForAdsAvailable() const;
    /// Whether there is an ad to watch for it.
    bool IsFreeChestAdAvailable() const;

    void OpenFreeCommonChest();
    /// Opens nothing unless the ad is watched to its end.
    Task<> OpenCommonChestForAds();

private:
    static bool CheckTime(float intervalHours, std::string_view stored);
};

class ShopEpicChestController final : public IShopChestController {
public:
    ShopEpicChestController(GlobalResourceStorage& wallet, const UIHierarchyProvider& uiHierarchyProvider)
        : IShopChestController(wallet, uiHierarchyProvider) {}

    int Price() const override;
    void Buy() override;
};

/// The way to both chests of the shop for the rest of the game.
class ShopChestController final : public IInitializable, public IDisposable, public Owner {
public:
    ShopChestController(const UIHierarchyProvider& uiHierarchyProvider, game::ShopCommonChestController& common,
                        game::ShopEpicChestController& epic);

    void Initialize() override;
    void Dispose() override;

    game::ShopCommonChestController& ShopCommonChestController() const { return shopCommonChestController; }
    game::ShopEpicChestController& ShopEpicChestController() const { return shopEpicChestController; }
    void ShowChestDescription(ChestType chestType) const;

    Event<> AnyChestOpened;

private:
    const WindowsProvider& windowsProvider;
    game::ShopCommonChestController& shopCommonChestController;
    game::ShopEpicChestController& shopEpicChestController;
};

}  // namespace tanwick::game
