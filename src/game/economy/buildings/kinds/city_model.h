#pragma once

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "game/foundation/identity/price_award.h"

namespace tanwick::game {

class IHexBuilding;
class ResourceStorage;

/// A city's trade: its progress towards the next level, and what it has earned lately.
class CityModel {
public:
    static constexpr Seconds kIncomeWindow = 10s;

    explicit CityModel(IHexBuilding& building) : building(building) {}

    IHexBuilding& Building() const { return building; }

    /// Counts the coins earned here since the last level.
    ResourceStorage& ExchangeStorage() const;
    /// What that count must reach. Throws at the last level.
    int NextLevelTargetExchangeCount() const;
    /// The percentage that this level adds to every sale.
    int TradeBonus() const;

    /// Since the scene started.
    int TotalIncome() const { return totalIncome; }
    void AddIncome(int amount);
    /// The total at the end of the last window.
    int CurrentIncome() const { return currentIncome; }
    void SetCurrentIncome(int income);
    /// At the pace of the last complete window.
    int IncomePerMinute() const;
    void CloseIncomeWindow();

    void OnSold(const PriceAward& award) const { Sold.Raise(award); }

    Event<const PriceAward&> Sold;
    Event<> ChangeIncomePerMinute;

private:
    IHexBuilding& building;
    mutable ResourceStorage* exchangeStorage = nullptr;
    int totalIncome = 0;
    int prevIncome = 0;
    int currentIncome = 0;
};

}  // namespace tanwick::game
