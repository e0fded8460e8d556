#pragma once

#include <string>
#include <string_view>

#include "game/economy/buildings/hex_building.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/map/map.h"
#include "game/map/tiles/hex_tile.h"
#include "support/game_test.h"

namespace tanwick::game {

/// The real game, with short cuts past links and purchases. An `id` is a readable one such as "logs".
class EconomyTest : public GameTest {
protected:
    static std::string Guid(std::string_view id) { return IdToGuidConverter::GetGuid(id); }
    static PriceAward Amount(std::string_view id, int amount) { return {Guid(id), amount}; }
    static GlobalResourceStorage& Wallet() { return Service<GlobalResourceStorage>(); }

    template <class Kind>
    static Kind& At(Hex hex) {
        return dynamic_cast<Kind&>(BuildingAt(hex));
    }

    /// Lands units one by one, as a link does.
    static void Deliver(Hex hex, std::string_view id, int units) {
        for (int unit = 0; unit < units; ++unit) {
            RequireStorage(BuildingAt(hex).Storages(), Guid(id)).Add(1);
            BuildingAt(hex).Connectable().OnResourceReceived();
        }
    }

    /// As buying it does, but for free and wherever it lies.
    static void OpenTile(Hex hex) {
        Map& map = Service<Map>();
        map.GetHexTile(hex).RestoreOpen();
        if (const IHexBuilding* building = map.TryGetBuilding(hex)) building->SetOpen();
        map.OnOpened(hex);
    }
};

}  // namespace tanwick::game
