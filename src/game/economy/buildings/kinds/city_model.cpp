/*
 * Keeps a city's sales figures and reads its level targets from the building. Income gathers in a
 * running total, and closing a window takes a snapshot of it; the difference between the last two
 * snapshots gives the pace.
 */
#include "game/economy/buildings/kinds/city_model.h"

#include "engine/core/numbers.h"
#include "game/economy/buildings/hex_building.h"

namespace tanwick::game {

ResourceStorage& CityModel::ExchangeStorage() const {
    // Looked up on first use, because this object is constructed with the city, before the
    // building has storages.
    if (!exchangeStorage) {
        const auto* settings = building.BuildingData().GetCustomData<CityCustomData>();
        exchangeStorage = &RequireStorage(building.Storages(), settings->exchangeResource);
    }
    return *exchangeStorage;
}

int CityModel::NextLevelTargetExchangeCount() const {
    return building.Level().GetNextData().price.at(0).amount;
}

int CityModel::TradeBonus() const {
    return dynamic_cast<const CityLevelData&>(building.Level().GetCurrentData()).tradeBonus;
}

void CityModel::AddIncome(int amount) {
    totalIncome = SaturatingAdd(totalIncome, amount);
}

void CityModel::SetCurrentIncome(int income) {
    currentIncome = income;
    ChangeIncomePerMinute.Raise();
}

int CityModel::IncomePerMinute() const {
    // A 10-second window gives 6 per minute, so snapshots of 100 and then 150 mean 300.
    constexpr int kWindowsPerMinute = static_cast<int>(1min / kIncomeWindow);
    return SaturatingMultiply(currentIncome - prevIncome, kWindowsPerMinute);
}

void CityModel::CloseIncomeWindow() {
    // The old snapshot must be saved first, or the difference would be zero.
    prevIncome = currentIncome;
    SetCurrentIncome(totalIncome);
}

}  // namespace tanwick::game
