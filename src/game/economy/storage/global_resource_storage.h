#pragma once

#include <span>
#include <string_view>

#include "game/economy/storage/user_resource_storage.h"
#include "game/foundation/identity/price_award.h"

namespace tanwick::game {

class AnalyticService;

/// The wallet: reads, pays and earns currencies by their GUID. `reason` is what analytics is told.
class GlobalResourceStorage {
public:
    GlobalResourceStorage(AnalyticService& analyticService, game::UserResourceStorage& holder)
        : analyticService(analyticService), holder(holder) {}

    game::UserResourceStorage& UserResourceStorage() const { return holder; }
    /// These throw before the map is composed.
    ResourceStorage& Money() const;
    ResourceStorage& Keys() const;
    ResourceStorage& Star() const;

    bool IsMoney(std::string_view guid) const { return Money().Resource() == guid; }
    bool IsKey(std::string_view guid) const { return Keys().Resource() == guid; }
    bool IsStar(std::string_view guid) const { return Star().Resource() == guid; }

    /// The one storage of a currency; none for any other resource.
    StorageList GetResourceStorages(std::string_view resource) const;
    int GetAmount(std::string_view resource) const;

    bool CanWithdraw(const PriceAward& price) const { return GetAmount(price.currency) >= price.amount; }
    /// Tests each price alone against the whole balance.
    bool CanWithdraw(std::span<const PriceAward> prices) const;

    /// Takes no more than there is, and reports what it took: ask `CanWithdraw` first where a purchase can fail.
    void Withdraw(const PriceAward& price, std::string_view reason);
    void Withdraw(std::span<const PriceAward> prices, std::string_view reason);
    void WithdrawMoney(int amount, std::string_view reason);
    void WithdrawCrystals(int amount, std::string_view reason);

    void Accrue(const PriceAward& award, std::string_view reason);
    void Accrue(std::span<const PriceAward> awards, std::string_view reason);
    void AccrueMoney(int amount, std::string_view reason);

private:
    StoragePtr Find(std::string_view resource) const;

    AnalyticService& analyticService;
    game::UserResourceStorage& holder;
};

}  // namespace tanwick::game
