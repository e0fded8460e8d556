#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/map/hex/hex.h"

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

/// A level file, record by record.
struct MapData {
    /// What all records but the items begin with.
    struct Placed {
        int q = 0;
        int r = 0;

        Hex Position() const { return {q, r}; }
        void Fields(JsonFields& f);
    };

    struct TileData : Placed {
        bool open = false;
        /// From 1.
        int sector = 0;

        void Fields(JsonFields& f);
    };

    struct BuildingData : Placed {
        /// The GUID of its entry in the building settings.
        std::string resourceType;

        void Fields(JsonFields& f);
    };

    struct ResourceItemData {
        /// A resource GUID.
        std::string resourceType;
        int amount = 0;

        void Fields(JsonFields& f);
    };
    using Items = std::vector<ResourceItemData>;

    struct WarehouseData : Placed {
        Items resourcesOnInit;

        void Fields(JsonFields& f);
    };

    struct QuestData : Placed {
        Items tasks;
        Items awards;
        /// 0 for none.
        int lockBySector = 0;
        int openHexesCountAfterUnlockSector = 0;
        int repeatOpenHexesCount = 0;
        /// In seconds.
        float repeatInterval = 0;

        void Fields(JsonFields& f);
    };

    using GoalData = Placed;

    struct MountainsData : Placed {
        int numberMountains = 0;
        float size = 0;
        /// In degrees about the vertical.
        float rotation = 0;

        void Fields(JsonFields& f);
    };

    /// The first of the records at that hex, or null.
    template <class Record>
    static const Record* At(const std::vector<Record>& records, Hex position) {
        const auto found = std::ranges::find(records, position, &Placed::Position);
        return found == records.end() ? nullptr : &*found;
    }

    std::vector<TileData> tiles;
    std::vector<BuildingData> buildings;
    std::vector<WarehouseData> warehousesData;
    std::vector<QuestData> questsData;
    std::vector<GoalData> goalsData;
    std::vector<MountainsData> mountainsData;

    void Fields(JsonFields& f);
};

}  // namespace tanwick::game
