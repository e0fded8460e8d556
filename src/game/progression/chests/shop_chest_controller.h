#pragma once

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/inject/hooks.h"

namespace tanwick::game {

class GlobalResourceStorage;
class UIHierarchyProvider;

/// The ways in which the shop offers a chest.
enum class ChestType { EpicPrice, CommonPrice, CommonReward, CommonFree };

class IShopChestController {
public:
    virtual ~IShopChestController() = default;

    /// In crystals.
    virtual int Price() const = 0;
    virtual bool CanBeBought() const = 0;
    /// It is for the caller to ask `CanBeBought`.
    virtual void Buy() = 0;

    /// After the chest was opened, in whatever way.
    Event<> Open;
};

/// What the two chests of the shop share: a price in crystals, and the window that opens them.
class PricedChestController : public Owner, public IShopChestController {
public:
    int Price() const final;
    bool CanBeBought() const final;
    void Buy() final;

protected:
    explicit PricedChestController(bool isEpic) : isEpic(isEpic) {}

    void ShowChest() const;

private:
    bool isEpic;
    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<UIHierarchyProvider> uiHierarchyProvider;
};

class ShopEpicChestController final : public PricedChestController {
public:
    ShopEpicChestController() : PricedChestController(true) {}
};

/// The common chest can also be had for nothing and for an ad, each on a clock of its own that runs in UTC.
class ShopCommonChestController final : public PricedChestController {
public:
    /// In hours.
    static constexpr float REWARD_INTERVAL = 8;

    ShopCommonChestController() : PricedChestController(false) {}

    float FreeChestReplenishInterval() const;
    bool IsFreeChestAvailable() const;
    bool IsFreeChestForAdsAvailable() const;
    /// Whether there is an ad to watch.
    bool IsFreeChestAdAvailable() const;

    void OpenFreeCommonChest();
    Task<> OpenCommonChestForAds();
};

/// The way to both chests of the shop.
class ShopChestController final : public Owner, public IInitializable, public IDisposable {
public:
    ShopChestController(const UIHierarchyProvider& uiHierarchyProvider, game::ShopCommonChestController& common,
                        game::ShopEpicChestController& epic)
        : uiHierarchyProvider(uiHierarchyProvider), common(common), epic(epic) {}

    void Initialize() override;
    void Dispose() override;

    game::ShopCommonChestController& ShopCommonChestController() const { return common; }
    game::ShopEpicChestController& ShopEpicChestController() const { return epic; }
    void ShowChestDescription(ChestType type) const;

    Event<> AnyChestOpened;

private:
    const UIHierarchyProvider& uiHierarchyProvider;
    game::ShopCommonChestController& common;
    game::ShopEpicChestController& epic;
};

}  // namespace tanwick::game
