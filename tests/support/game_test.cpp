#include "support/game_test.h"

#include <fstream>
#include <stdexcept>
#include <utility>

#include "app/game.h"
#include "app/gameplay/core_behaviour.h"
#include "engine/core/resources.h"

namespace tanwick::game {

void GameTest::Launch() {
    StartGame();
    WaitForNextScene();
}

void GameTest::Relaunch() {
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
        const auto* core = previous ? nullptr : Scenes().FindComponent<CoreBehaviour>();
        return core && core->IsPlaying();
    });
    if (!settled || application->HasFailed()) throw std::runtime_error("The level did not start");
}

void GameTest::SetRemote(std::string_view key, JsonValue value) {
    remote.Set(key, std::move(value));
    WriteDataFile("remote-config.json", remote.Text());
}

void GameTest::WriteAsset(const std::filesystem::path& path, std::string_view text) {
    namespace fs = std::filesystem;
    if (const fs::path own = options.dataDir / "assets"; options.assetsDir != own) {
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
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace tanwick::game
