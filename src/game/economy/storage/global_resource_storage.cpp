/*
 * Finds the coin, key or star storage for a GUID, changes it and tells analytics what moved.
 * Single prices and awards do the work, and the span versions repeat them in order. Coins and keys
 * are reported through different analytics objects, and stars are not reported. Lookup compares
 * against the storages themselves, so asking for a resource that is none of the three also throws
 * before the wallet is composed.
 */
#include "game/economy/storage/global_resource_storage.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "game/foundation/identity/constants.h"
#include "game/sdk/analytics/analytic_service.h"
#include "game/sdk/analytics/analytics_manager.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

ResourceStorage& Required(const StoragePtr& storage) {
    if (!storage) throw std::logic_error("The wallet is used before the map is composed");
    return *storage;
}

}  // namespace

ResourceStorage& GlobalResourceStorage::Money() const {
    return Required(holder.Money());
}

ResourceStorage& GlobalResourceStorage::Keys() const {
    return Required(holder.Keys());
}

ResourceStorage& GlobalResourceStorage::Star() const {
    return Required(holder.Star());
}

StorageList GlobalResourceStorage::GetResourceStorages(std::string_view resource) const {
    const StoragePtr storage = Find(resource);
    return storage ? StorageList{storage} : StorageList{};
}

int GlobalResourceStorage::GetAmount(std::string_view resource) const {
    const StoragePtr storage = Find(resource);
    return storage ? storage->Count() : 0;
}

bool GlobalResourceStorage::CanWithdraw(std::span<const PriceAward> prices) const {
    // An empty list passes. Prices in the same currency are not summed: with 100 coins, two prices
    // of 60 both pass, and `Withdraw` then takes 60 and 40.
    return std::ranges::all_of(prices, [this](const PriceAward& price) { return CanWithdraw(price); });
}

void GlobalResourceStorage::Withdraw(const PriceAward& price, std::string_view reason) {
    const StoragePtr storage = Find(price.currency);
    // A price in an unknown currency is skipped silently, whereas `Accrue` logs an error for one.
    if (!storage) return;
    // Analytics is told what was taken out of what was held: a short wallet gives all it has, not the price. Both are
    // read before the change, whose handlers may replace the price that the caller holds.
    const int before = storage->Count();
    // With 30 held and a price of 50, 30 is taken and reported, so the balance stops at zero.
    const int taken = std::min(price.amount, before);
    storage->Remove(taken);

    // Compares the pointers, not the GUIDs: `Find` returns the holder's own storage. Stars match
    // neither branch and leave no report.
    if (storage == holder.Money()) {
        analyticService.TrackSoftOutCome(reason, taken, before);
    } else if (storage == holder.Keys()) {
        ZandorWrapper::AnalyticsManager().TrackHardOutcome(reason, "gems", taken, before);
    }
}

void GlobalResourceStorage::Withdraw(std::span<const PriceAward> prices, std::string_view reason) {
    // Each price is taken and reported before the next is looked at, so a later one sees the
    // balance that earlier ones left.
    for (const PriceAward& price : prices) Withdraw(price, reason);
}

void GlobalResourceStorage::WithdrawMoney(int amount, std::string_view reason) {
    Withdraw(PriceAward{Money().Resource(), amount}, reason);
}

void GlobalResourceStorage::WithdrawCrystals(int amount, std::string_view reason) {
    Withdraw(PriceAward{Keys().Resource(), amount}, reason);
}

void GlobalResourceStorage::Accrue(const PriceAward& award, std::string_view reason) {
    // Copied before the balance changes, because handlers of that change may alter the award the
    // caller holds.
    const int amount = award.amount;
    if (IsMoney(award.currency)) {
        AccrueMoney(amount, reason);
    } else if (IsKey(award.currency)) {
        Keys().Add(amount);
        // Works back to the earlier balance from the new one: 20 keys plus 5 gives 25, and 25 - 5
        // reports 20.
        const int before = SaturatingSubtract(Keys().Count(), amount);
        ZandorWrapper::AnalyticsManager().TrackHardIncome(reason, "gem", amount, before);
    } else if (IsStar(award.currency)) {
        Star().Add(amount);
    } else {
        // The award is dropped, but the span version carries on with the ones after it.
        Log::Error("Can't accrue {}", award.currency);
    }
}

void GlobalResourceStorage::Accrue(std::span<const PriceAward> awards, std::string_view reason) {
    for (const PriceAward& award : awards) Accrue(award, reason);
}

void GlobalResourceStorage::AccrueMoney(int amount, std::string_view reason) {
    Money().Add(amount);
    // Sales are too many to report one by one; analytics sums them up by itself.
    if (reason != Constants::AnalyticConstant::Income::CITY)
        analyticService.TrackSoftIncome(reason, amount, Money().Count());
}

StoragePtr GlobalResourceStorage::Find(std::string_view resource) const {
    if (IsMoney(resource)) return holder.Money();
    if (IsKey(resource)) return holder.Keys();
    return IsStar(resource) ? holder.Star() : nullptr;
}

}  // namespace tanwick::game
