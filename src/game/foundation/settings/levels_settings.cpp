/*
 * Reads and writes the list of levels as JSON and answers lookups by level GUID. Reading a level
 * also loads the sector settings that it names, through `SectorsFile`.
 * `GetSectorSettingsByLevelGuid` goes through `FindLevel` to `Levels`, so a level without a map
 * file is unknown to all three.
 */
#include "game/foundation/settings/levels_settings.h"

#include "engine/core/json_math.h"
#include "engine/core/log.h"
#include "game/foundation/identity/field_roles.h"
#include "game/foundation/settings/sectors_settings.h"

namespace tanwick::game {
namespace {

struct SectorsFile {
    static void Read(const JsonInput& input, std::shared_ptr<SectorsSettings>& sectors) {
        sectors = SectorsSettings::Load(input.Text().value_or(""));
    }
    // Only the file name goes back into the level, so changes made to the sectors themselves are
    // not written here.
    static JsonValue Write(const std::shared_ptr<SectorsSettings>& sectors) {
        return sectors ? JsonValue(sectors->fileName) : JsonValue();
    }
};

}  // namespace

void LevelsSettings::LevelData::Fields(JsonFields& f) {
    f("asset", asset);
    f("moneyOnStart", moneyOnStart);
    f("cameraHexPosition", cameraHexPosition);
    f("finishPrice", finishPrice);
    f("mapCoinAwardK", mapCoinAwardK);
    f("sectors", sectors, SectorsFile{});
    f("guid", guid);
    f.Check(IsGuid(guid), "a level needs a guid of 32 hexadecimal digits");
}

std::vector<const LevelsSettings::LevelData*> LevelsSettings::Levels() const {
    std::vector<const LevelData*> withMap;
    for (const LevelData& level : levels) {
        // These pointers lead into `levels`, so adding or removing a level can leave them
        // dangling.
        if (!level.asset.empty()) withMap.push_back(&level);
    }
    return withMap;
}

const LevelsSettings::LevelData* LevelsSettings::FindLevel(std::string_view guid) const {
    for (const LevelData* level : Levels()) {
        if (level->guid == guid) return level;
    }
    return nullptr;
}

const SectorsSettings* LevelsSettings::GetSectorSettingsByLevelGuid(std::string_view guid) const {
    const LevelData* level = FindLevel(guid);
    if (!level) return nullptr;
    // The log does not end the call: the caller gets null here too, just as for an unknown level.
    if (!level->sectors) Log::Error("Sectors settings is not defined for {}", guid);
    return level->sectors.get();
}

void LevelsSettings::Fields(JsonFields& f) {
    f.Required("levels", levels);
    f("defaultSectors", defaultSectors, SectorsFile{});
    f("defaultLevelAsset", defaultLevelAsset);
}

}  // namespace tanwick::game
