/*
 * Keeps a moving average of what all cities earn together. Initialize collects the cities and
 * listens to them; each change of income in one of them samples the total, and the mean of the
 * last six samples goes to PlayerPrefsService, where GPM reads it back. A level restart drops
 * cities and samples, and only Initialize collects cities again.
 */
#include "game/economy/income/gpm_service.h"

#include <cstdint>
#include <iterator>
#include <numeric>

#include "engine/core/numbers.h"
#include "game/economy/boosts/booster_model.h"
#include "game/economy/buildings/kinds/city.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/map/map.h"

namespace tanwick::game {

void GPMService::Initialize() {
    for (IHexBuilding* building : map.GetAllBuildings()) {
        auto* city = dynamic_cast<City*>(building);
        if (!city) continue;
        cityModels.push_back(&city->CityModel());
        city->CityModel().ChangeIncomePerMinute.Subscribe(this, &GPMService::OnIncomeChanged);
    }
    gameLevelService.BeforeLevelRestarted.Subscribe(this, &GPMService::Reset);
}

void GPMService::Dispose() {
    gameLevelService.BeforeLevelRestarted.Unsubscribe(this);
    ForgetCities();
}

int GPMService::GPM() const {
    return PlayerPrefsService::GPM();
}

// A value set from outside lasts until the next change of income, which overwrites it with the
// mean.
void GPMService::SetGPM(int value) {
    PlayerPrefsService::SetGPM(value);
}

int GPMService::TakeSample() const {
    int income = 0;
    for (const CityModel* city : cityModels) income = SaturatingAdd(income, city->IncomePerMinute());
    // What the speed boost adds is not the economy's own pace.
    const Boost& boost = boosterModel.SpeedBoost();
    return boost.IsActive() ? ToInt(static_cast<float>(income) / boost.multiplier) : income;
}

void GPMService::OnIncomeChanged() {
    if (gpmPerTenSecond.size() == kSampleCount) gpmPerTenSecond.erase(gpmPerTenSecond.begin());
    gpmPerTenSecond.push_back(TakeSample());
    // Six large samples can exceed an int, hence the 64-bit sum. Dividing by the samples present
    // keeps early figures true: 60 and 120 give 90.
    const std::int64_t sum = std::accumulate(gpmPerTenSecond.begin(), gpmPerTenSecond.end(), std::int64_t{0});
    SetGPM(static_cast<int>(sum / std::ssize(gpmPerTenSecond)));
}

void GPMService::Reset() {
    ForgetCities();
    gpmPerTenSecond.clear();
    SetGPM(0);
}

void GPMService::ForgetCities() {
    for (CityModel* city : cityModels) city->ChangeIncomePerMinute.Unsubscribe(this);
    cityModels.clear();
}

}  // namespace tanwick::game
