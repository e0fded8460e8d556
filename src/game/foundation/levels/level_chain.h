#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

namespace tanwick::game {

enum class OrderLevelType {
    /// Played by everybody. So is a level of any value that is not listed here.
    InBuild = 1,
    /// Played only by those who are in the middle of it.
    SoftSkip = 2,
};

struct LevelChainData {
    /// A label for people.
    std::string levelName;
    std::string levelGuid;
    OrderLevelType orderType = OrderLevelType::InBuild;

    void Fields(JsonFields& f) { f("levelName", levelName)("levelGuid", levelGuid)("orderType", orderType); }
};

/// The remote value `levelChain`: the levels in the order of play.
struct LevelChain {
    std::vector<LevelChainData> data;

    void Fields(JsonFields& f) { f("data", data); }
};

}  // namespace tanwick::game
