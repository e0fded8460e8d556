#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/foundation/identity/price_award.h"

namespace tanwick::game {

class SectorsSettings;

/// Every level that the game knows. Which of them are played, and in what order, is up to the level chain.
class LevelsSettings {
public:
    static constexpr std::string_view kFileName = "Levels";

    struct LevelData {
        /// The name of the map file, which is the level's name too. A level without one is ignored.
        std::string asset;
        int moneyOnStart = 0;
        /// As (q, r).
        Vec2Int cameraHexPosition{0};
        PriceAward finishPrice;
        /// Multiplies the award of a map coin.
        float mapCoinAwardK = 1;
        /// In the file, the name of another settings file.
        std::shared_ptr<SectorsSettings> sectors;
        std::string guid;

        const std::string& EditorListElementLabelName() const { return asset; }
        void Fields(JsonFields& f);
    };

    /// Those that have a map file.
    std::vector<const LevelData*> Levels() const;
    /// The first of them with that GUID.
    const LevelData* FindLevel(std::string_view guid) const;
    /// Null for an unknown level, and with an error logged for one without sectors.
    const SectorsSettings* GetSectorSettingsByLevelGuid(std::string_view guid) const;
    /// A level has no defaults to start from: whoever edits the list fills in a new one by hand.
    static std::optional<LevelData> OnAdd() { return std::nullopt; }
    void Fields(JsonFields& f);

    std::vector<LevelData> levels;
    std::shared_ptr<SectorsSettings> defaultSectors;
    std::string defaultLevelAsset;
};

}  // namespace tanwick::game
