/*
 * Asks the publisher's SDK afresh at each call and holds no copy of the answer.
 */
#include "game/sdk/config/config_providers.h"

#include <fmt/core.h>

#include "game/sdk/publisher/quillon.h"

namespace tanwick::game {

const QuillonGameConfig& ConfigControllerQuillon::GetConfig() const {
    return Quillon::gameConfig();
}

std::string ConfigControllerQuillon::GetConfigVersion() const {
    // Version 1.2.3 with segment 7 gives 1.2.3.7.
    return fmt::format("{}.{}", Quillon::runtimeInfo().version, Quillon::remoteConfig().runtimeSegment);
}

}  // namespace tanwick::game
