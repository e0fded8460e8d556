/*
 * Combines the fixed coin settings from a JSON record with a worth that depends on the level.
 */
#include "game/progression/map_coins/map_coins_settings.h"

#include "game/foundation/identity/field_roles.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/settings/settings.h"

namespace tanwick::game {

void MapCoinsSettings::Record::Fields(JsonFields& f) {
    f("instantiationInterval", instantiationInterval);
    f("awardCurrency", awardCurrency, ResourceTypeAttribute{});
    f("countAvailableHexToStart", countAvailableHexToStart);
    // Keeps the random pick in MapCoinsService::TryCreateCoin from facing an empty list.
    f.Check(countAvailableHexToStart >= 0, "countAvailableHexToStart must not be negative");
}

MapCoinsSettings::MapCoinsSettings(const GameLevelService& levelService)
    : record(Settings<Record>()), levelService(levelService) {}

// Looked up on each call, so a new level's value counts from the next coin on.
float MapCoinsSettings::AwardK() const {
    return levelService.CurrentLevelData().mapCoinAwardK;
}

}  // namespace tanwick::game
