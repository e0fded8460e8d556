/*
 * Builds the saved game that the benchmarks start from and reads it back from its folder.
 * `MakeCase` picks the level with the most tiles, for the larger size lays out four copies of its
 * map, then writes a chain and a player state that open that level at once. It plays this in a
 * `Session`, so that the game writes a save of its own, and keeps those preferences both in the
 * `Case` and in `case.json`, from which `SavedCase` restores them.
 */
#include "bench/case.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "autoplay/planning/link_plan.h"
#include "bench/session.h"
#include "drive/running_level.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/connections/connections_service.h"
#include "game/map/map.h"

namespace tanwick::bench {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::array kGuideFlags{"HasCutSceneBeenShowed", "MainGuide",         "LockGuide",        "MapUpgradeGuide",
                                 "SoftUpgradesGuide",     "MapWarehouseGuide", "CameraScaleGuide", "RocketGuide",
                                 "X2BoostGuide",          "InventoryGuide",    "GoalsGuide"};
constexpr int kMoney = 100'000;
constexpr Seconds kFlightTime = 30s;

Json Read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return Json::parse(stream);
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

fs::path LevelFile(const fs::path& assets, const std::string& level) {
    return assets / "Levels" / (level + ".json");
}

/// The entry of the chain whose map has the most tiles; the first of those.
Json LargestLevel(const fs::path& assets) {
    const Json chain = Read(assets / "remote" / "levelChain.json")["data"];
    Json largest;
    std::size_t most = 0;
    for (const Json& entry : chain) {
        const std::size_t tiles = Read(LevelFile(assets, entry["levelName"]))["tiles"].size();
        // Strictly more, so of 300, 500 and 500 tiles the second map is kept. A map without tiles
        // never wins, so a chain of such maps fails below like an empty one.
        if (tiles > most) {
            largest = entry;
            most = tiles;
        }
    }
    if (largest.is_null()) throw std::runtime_error("the level chain is empty");
    return largest;
}

bool Within(const Json& record, int q, int r) {
    return record["q"] == q && record["r"] == r;
}

/// Four copies, two by two, far enough apart that their shores do not meet. A level has one rocket, so the copies
/// but the first keep only its tile.
Json Fourfold(const Json& map) {
    int qLow = 0, qHigh = 0, rLow = 0, rHigh = 0;
    for (const Json& tile : map["tiles"]) {
        qLow = std::min<int>(qLow, tile["q"]), qHigh = std::max<int>(qHigh, tile["q"]);
        rLow = std::min<int>(rLow, tile["r"]), rHigh = std::max<int>(rHigh, tile["r"]);
    }
    // The 4 leaves three free columns or rows between copies: with `q` from -5 to 5 the width is
    // 14, so the next copy begins at 9 and 6, 7 and 8 stay empty. An odd height of 13 moves both
    // upper copies back by 6, as division drops the fraction on either sign.
    const int width = qHigh - qLow + 4, height = rHigh - rLow + 4;
    // `r` runs north-east, so a copy straight north also steps back half its height in `q`.
    const std::array<std::array<int, 2>, 4> shifts{
        {{0, 0}, {width, 0}, {-height / 2, height}, {width - height / 2, height}}};
    const Json& rocket = map["goalsData"].at(0);

    Json result = map;
    // Each list at the top of the map is taken to hold records with whole numbers `q` and `r`.
    // Members that are no lists stay as they are.
    for (auto& [key, records] : result.items()) {
        if (!records.is_array()) continue;
        Json copies = Json::array();
        for (std::size_t copy = 0; copy < shifts.size(); ++copy) {
            for (Json record : map[key]) {
                const bool isRocket = Within(record, rocket["q"], rocket["r"]);
                if (copy > 0 && isRocket && (key == "goalsData" || key == "buildings")) continue;
                record["q"] = record["q"].get<int>() + shifts[copy][0];
                record["r"] = record["r"].get<int>() + shifts[copy][1];
                copies.push_back(std::move(record));
            }
        }
        records = std::move(copies);
    }
    return result;
}

/// Links up every open building as the automatic player would, at once.
void LinkEverything() {
    // `RunningLevel` gives null until the level has started, so this may run only after
    // `Session::Launch`.
    Container& level = *drive::RunningLevel();
    auto& links = level.Resolve<game::ConnectionsService>();
    const auto& buildings = level.Resolve<game::Map>().Buildings();
    for (const autoplay::Link& link : autoplay::PlanLinks({})) {
        links.Create(buildings.At(link.from)->Connectable(), buildings.At(link.to)->Connectable());
    }
}

}  // namespace

Case MakeCase(MapSize size, const fs::path& scratch, const fs::path& assets) {
    const Json level = LargestLevel(assets);
    Case made{.options = {.dataDir = scratch / "data", .assetsDir = assets}, .level = level["levelName"]};
    Json map = Read(LevelFile(assets, made.level));

    if (size == MapSize::Fourfold) {
        // The same assets, but for this level's map.
        made.options.assetsDir = scratch / "assets";
        // Canonical paths are absolute, so the links hold wherever they lie; a relative target
        // would be looked up from the link's own folder. Folders are made anew and files are
        // linked, so one file can be swapped without changing the shipped assets.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::canonical(assets))) {
            if (entry.is_directory()) continue;
            const fs::path link = made.options.assetsDir / entry.path().lexically_relative(fs::canonical(assets));
            fs::create_directories(link.parent_path());
            fs::create_symlink(entry, link);
        }
        map = Fourfold(map);
        // The link must go first: writing through it would overwrite the map in the real assets.
        fs::remove(LevelFile(made.options.assetsDir, made.level));
        Write(LevelFile(made.options.assetsDir, made.level), map.dump());
    }
    made.tiles = static_cast<int>(map["tiles"].size());

    // The chain holds this level alone, and the player is in it with every sector and tile open.
    Json remote{{"levelChain", Json{{"data", Json::array({level})}}.dump()}};
    // The chain goes in as text, JSON within a JSON string, hence the inner `dump`. `PlayerState`
    // below is nested the same way.
    Write(made.options.dataDir / "remote-config.json", remote.dump());
    Json state{{"levelGuid", level["levelGuid"]}, {"moneyAmount", kMoney}, {"openTiles", Json::array()}};
    int lastSector = 0;
    for (const Json& tile : map["tiles"]) {
        state["openTiles"].push_back({{"q", tile["q"]}, {"r", tile["r"]}});
        lastSector = std::max<int>(lastSector, tile["sector"]);
    }
    state["lastUnlockedSector"] = lastSector;
    Json prefs{{"PlayerState", state.dump()}};
    for (const char* flag : kGuideFlags) prefs[flag] = 1;
    prefs["HasUpdateRewardTaken"] = 1;
    made.prefs = prefs.dump();

    // Played once, linked and saved, so that goods are on their way in every later game.
    {
        // The block destroys the session, and the application with it, before `prefs.json` is
        // read.
        Session session(made);
        session.Launch();
        LinkEverything();
        session.player.Wait(kFlightTime);
        session.Game().Quit();
    }
    // From here on the case carries what the game saved, in place of the preferences put together
    // above.
    const Json saved = Read(made.options.dataDir / "prefs.json");
    made.prefs = saved.dump();
    Write(scratch / "case.json",
          Json{{"assets", made.options.assetsDir}, {"level", made.level}, {"tiles", made.tiles}, {"prefs", saved}}
              .dump());
    return made;
}

Case SavedCase(const fs::path& scratch) {
    // The data folder is worked out from `scratch`, but the assets folder has to be stored, as it
    // is either the shipped one or the one with the links.
    const Json saved = Read(scratch / "case.json");
    return {.options = {.dataDir = scratch / "data", .assetsDir = saved["assets"].get<std::string>()},
            .prefs = saved["prefs"].dump(),
            .level = saved["level"],
            .tiles = saved["tiles"]};
}

}  // namespace tanwick::bench
