/*
 * Prepares levels, guide flags and remote values for a test, starts the game and waits until a
 * level can be played. Launch with a level shows the order: the level's files and the flags are
 * written first, and only then does the game start. The remaining helpers look up the running
 * game's services, so they need a launched level.
 */
#include "support/game_test.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "app/game.h"
#include "app/gameplay/core_behaviour.h"
#include "app/intro/cut_scene_controller.h"
#include "engine/core/json.h"
#include "engine/core/resources.h"
#include "engine/host/preferences.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/connections/connections_service.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/map.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {
namespace {

constexpr std::array kGuideFlags{"MainGuide",         "LockGuide",        "MapUpgradeGuide", "SoftUpgradesGuide",
                                 "MapWarehouseGuide", "CameraScaleGuide", "RocketGuide",     "X2BoostGuide",
                                 "InventoryGuide",    "GoalsGuide"};

}  // namespace

void GameTest::Launch() {
    for (const char* flag : kGuideFlags) {
        // Only absent flags are filled in, so a 0 that CompleteGuides wrote for a guide still to
        // come, or a value from an earlier run, stays. For a new player none is filled in.
        if (!isNewPlayer && !Prefs().Has(flag)) Prefs().SetInt(flag, 1);
    }
    StartGame();
    WaitForNextScene();
}

void GameTest::Launch(const FixtureLevel& level) {
    UseLevels({level});
    CompleteGuides(level.guidesLeft);
    Launch();
}

void GameTest::Relaunch() {
    // Quitting first gives the application an orderly end; KillAndLaunch alone goes without it.
    application->Quit();
    KillAndLaunch();
}

void GameTest::KillAndLaunch() {
    StartApplication();
    Launch();
}

void GameTest::WaitForNextScene() {
    const Ref<GameObject> previous = Root();
    const bool settled = RunUntil([&] {
        if (application->HasFailed()) return true;
        // The reference goes empty when the old scene's root is destroyed. Until then no component
        // is looked for, so an old level that is still playing is not taken for the new one.
        const auto* core = previous ? nullptr : Scenes().FindComponent<CoreBehaviour>();
        return core && core->IsPlaying();
    });
    if (!settled || application->HasFailed()) throw std::runtime_error("The level did not start");

    EXPECT_TRUE(RunUntil([] { return !Scenes().FindComponent<CutSceneController>(); }));
    // Until its opening zoom has ended, the camera does not stay where it is put.
    const auto& camera = Service<DragCamera>();
    // Compares the size with the one read two frames before and stops when they agree: readings of
    // 5, 6, 7 and 7 end the loop at the second 7.
    for (float size = 0; size != camera.OrthographicSize(); RunFrames(2)) size = camera.OrthographicSize();
}

int GameTest::Coins() {
    return Service<GlobalResourceStorage>().Money().Count();
}

bool GameTest::IsOpen(Hex hex) {
    return Service<Map>().GetHexTile(hex).Open();
}

bool GameTest::IsLinked(Hex from, Hex to) {
    return Service<ConnectionsService>().ExistConnection(BuildingAt(from).Connectable(), BuildingAt(to).Connectable());
}

IHexBuilding& GameTest::BuildingAt(Hex hex) {
    return *Service<Map>().Buildings().At(hex);
}

int GameTest::Stock(Hex hex, std::string_view resourceId) {
    return RequireStorage(BuildingAt(hex).Storages(), IdToGuidConverter::GetGuid(resourceId)).Count();
}

void GameTest::UseLevels(const std::vector<FixtureLevel>& levels) {
    using Object = JsonValue::Object;
    JsonValue records, chain, sectors, goals, upgrades;
    int number = 0;
    for (const FixtureLevel& level : levels) {
        const std::string name = fmt::format("Fixture {}", ++number);
        // Pads the number with f on the left to 32 characters, so level 1 gets 31 times f and then
        // 1. The level's record and its entry in the chain must share this value.
        const std::string guid = fmt::format("{:f>32}", number);
        const MapData map = level.MakeMap();
        // The camera starts on the first open tile, so a level without one is refused before its
        // files are written.
        const auto start = std::ranges::find(map.tiles, true, &MapData::TileData::open);
        if (start == map.tiles.end()) throw std::invalid_argument(name + " has no open tile");

        WriteAsset(MapDataLayer::Path(name) + ".json", Json::AsJson(map));
        records.Append(Object{{"asset", name},
                              {"guid", guid},
                              {"moneyOnStart", level.coins},
                              {"cameraHexPosition", JsonValue::Array{start->q, start->r}},
                              {"sectors", "Sectors"}});
        chain.Append(Object{{"levelName", name}, {"levelGuid", guid}, {"orderType", 1}});
        sectors.Set(name, JsonValue::Parse(level.sectors));
        goals.Set(name, Object{{"goalInfos", JsonValue::Parse(level.goals)}});
        upgrades.Set(name, JsonValue::Parse(level.upgrades));
    }
    WriteAsset("settings/Levels.json", JsonValue(Object{{"levels", records}}).Text());
    SetRemote("levelChain", JsonValue(Object{{"data", chain}}).Text());
    SetRemote("levelSectorInfoJson", sectors.Text());
    SetRemote("levelGoalsJson", goals.Text());
    SetRemote("levelUpgradesJson", upgrades.Text());
}

void GameTest::CompleteGuides(const std::vector<std::string>& except) {
    Prefs().SetInt("HasCutSceneBeenShowed", 1);
    // Writes 0 for an excepted guide rather than leaving its flag out, since Launch would set an
    // absent one to 1.
    for (const char* flag : kGuideFlags) Prefs().SetInt(flag, std::ranges::count(except, flag) == 0);
}

void GameTest::SetRemote(std::string_view key, JsonValue value) {
    remote.Set(key, std::move(value));
    // The whole object is written each time, so keys set earlier stay in the file.
    WriteDataFile("remote-config.json", remote.Text());
}

// The first call fills a folder of the test's own with links to the shipped files; later calls
// find assetsDir already there and just replace their own file.
void GameTest::WriteAsset(const std::filesystem::path& path, std::string_view text) {
    namespace fs = std::filesystem;
    if (const fs::path own = options.dataDir / "assets"; options.assetsDir != own) {
        // The canonical root makes the link targets absolute; a relative target would be resolved
        // from the link's own folder.
        const fs::path shipped = fs::canonical(options.assetsDir);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
            if (entry.is_directory()) continue;
            const fs::path link = own / entry.path().lexically_relative(shipped);
            fs::create_directories(link.parent_path());
            fs::create_symlink(entry, link);
        }
        options.assetsDir = own;
        Resources::SetRoot(own);
    }
    const fs::path file = options.assetsDir / path;
    fs::create_directories(file.parent_path());
    // The path may be a link to a shipped asset. Without its removal the stream would write
    // through the link and change the shipped file.
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace tanwick::game
