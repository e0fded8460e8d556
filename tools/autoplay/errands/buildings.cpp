/*
 * Upgrades cities and claims quests by tapping a building's hex and then a button in the popup
 * that opens. Both errands walk their candidates, skip those that are not ready, and stop at the
 * first one where TapInPopup succeeds. A failed tap moves on to the next candidate.
 */
#include <algorithm>

#include "autoplay/errands/errands.h"
#include "autoplay/level.h"
#include "game/economy/buildings/kinds/city.h"
#include "game/economy/quests/quest_model.h"
#include "game/economy/quests/quests_service.h"
#include "game/map/map.h"

namespace tanwick::autoplay {

using namespace game;

bool TapInPopup(Player& player, Hex building, std::string_view button) {
    if (!player.TapHex(building)) return false;
    player.Wait(0.6s);
    return Open(player, button);
}

bool UpgradeCity(Player& player) {
    const Map& map = Look<Map>();
    for (const auto& [hex, building] : map.Buildings()) {
        if (building->Kind() != BuildingTypes::City || !map.FindConnectable(hex)) continue;
        if (building->Level().IsMaxLevelReached()) continue;
        const CityModel& city = dynamic_cast<City&>(*building).CityModel();
        // With a target of 10, a city whose exchange storage counts 9 is passed over and one with
        // 10 is tried.
        if (city.ExchangeStorage().Count() < city.NextLevelTargetExchangeCount()) continue;
        if (TapInPopup(player, hex, "Progress/Upgrade")) return true;
    }
    return false;
}

bool ClaimQuest(Player& player) {
    const auto isFull = [](const StoragePtr& task) { return task->Count() >= task->Limit(); };
    return std::ranges::any_of(Look<QuestsService>().QuestModels(), [&](const QuestModel* quest) {
        const IHexBuilding& site = quest->Building();
        // The tap comes last, so only an active quest with every storage at its limit is touched.
        return quest->IsActive() && std::ranges::all_of(site.Storages(), isFull) &&
               TapInPopup(player, site.CubePosition(), "Buttons/Claim");
    });
}

}  // namespace tanwick::autoplay
