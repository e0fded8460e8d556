#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/map/hex/hex.h"

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

/// A hex as it is saved. It stands for a `Hex` or a cube position wherever one is wanted.
struct HexData {
    HexData() = default;
    HexData(Hex hex) : q(hex.q), r(hex.r) {}
    HexData(Vec2Int cubePosition) : q(cubePosition.x), r(cubePosition.y) {}
    operator Hex() const { return {q, r}; }
    operator Vec2Int() const { return {q, r}; }

    bool Is(Hex hex) const { return q == hex.q && r == hex.r; }
    void Fields(JsonFields& f);

    int q = 0;
    int r = 0;
};

/// All that is known of the level in progress beyond what its file says.
struct PlayStateData {
    struct Connection {
        HexData from;
        HexData to;
        void Fields(JsonFields& f);
    };

    struct Storage {
        std::string resourceType;  ///< A resource GUID.
        int amount = 0;
        void Fields(JsonFields& f);
    };

    struct Building {
        HexData position;
        std::vector<Storage> storages;
        int level = 0;
        void Fields(JsonFields& f);
    };

    struct Quest {
        HexData hex;
        int repeatOpenHexesCounter = 0;
        float repeatCompletedTime = 0;
        bool isActive = false;
        bool activatedOnce = false;
        void Fields(JsonFields& f);
    };

    struct Mountain {
        HexData hex;
        bool isActive = false;
        void Fields(JsonFields& f);
    };

    void Fields(JsonFields& f);

    /// Absent in a state that belongs to no level.
    std::optional<std::string> levelGuid;
    std::vector<HexData> openTiles;
    std::vector<Connection> connections;
    std::vector<Building> buildings;
    int moneyAmount = 0;
    int keysAmount = 0;  ///< Crystals.
    int lastUnlockedSector = 0;
    int rocketCurrentTask = 0;
    std::vector<Quest> quests;
    std::vector<Mountain> mountains;
    int starAmount = 0;
    int completedQuestsAmount = 0;
};

}  // namespace tanwick::game
