#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/owner.h"
#include "game/foundation/lifecycle.h"

namespace tanwick::game {

class BoosterModel;
class CityModel;
class GameLevelService;
class Map;

/// Measures gold per minute: the mean of the cities' latest incomes. Rewards that should grow with the economy are
/// scaled by it. The figure is saved, and starts from 0 on each level.
class GPMService final : public Owner, public IManuallyInitializable, public IManuallyDisposable {
public:
    GPMService(const Map& map, const BoosterModel& boosterModel, GameLevelService& gameLevelService)
        : map(map), boosterModel(boosterModel), gameLevelService(gameLevelService) {}

    void Initialize() override;
    void Dispose() override;

    int GPM() const;
    void SetGPM(int value);

private:
    static constexpr std::size_t kSampleCount = 6;

    int TakeSample() const;
    void OnIncomeChanged();
    void Reset();
    void ForgetCities();

    const Map& map;
    const BoosterModel& boosterModel;
    GameLevelService& gameLevelService;
    std::vector<CityModel*> cityModels;
    /// The oldest first.
    std::vector<int> gpmPerTenSecond;
};

}  // namespace tanwick::game
