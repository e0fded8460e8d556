#pragma once

#include <string_view>

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

/// The strength of the two boosts, before the bonuses of items.
class BoosterSettings {
public:
    static constexpr std::string_view kFileName = "Speed Booster";

    void Fields(JsonFields& f);

    float speedMultiplier = 3;
    float extraMoneyMultiplier = 2;
    /// For goods in flight, while the speed boost runs.
    float speedResourcesMoveMultiplier = 1.5f;
};

/// What time away earns. Only the time between the two bounds counts.
class OfflineSettings {
public:
    static constexpr std::string_view kFileName = "OfflineSettings";

    void Fields(JsonFields& f);

    int maxOfflineTimeSeconds = 7200;
    int minOfflineTimeSecond = 60;
    float offlineStarsMultiplier = 10;
};

}  // namespace tanwick::game
