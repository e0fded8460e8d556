/*
 * Plays a case on the headless host, frame by frame. The constructor puts the save in the data
 * folder before the application exists, and `Launch` brings the game to a level at rest and finds
 * its speed boost. `Frame` uses that boost, so it may only follow `Launch` or `WarmUp`.
 */
#include "bench/session.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/game.h"
#include "app/gameplay/core_behaviour.h"
#include "app/intro/cut_scene_controller.h"
#include "drive/running_level.h"
#include "game/economy/boosts/booster_model.h"
#include "game/map/camera/drag_camera.h"

namespace tanwick::bench {
namespace {

constexpr int kLongestLaunchFrames = 60 * 60;
constexpr Seconds kWarmUp = 20s;
constexpr int kWheelSteps = -40;

template <class Service>
Service& Level() {
    return drive::RunningLevel()->Resolve<Service>();
}

}  // namespace

Session::Session(const Case& played) {
    namespace fs = std::filesystem;
    fs::create_directories(played.options.dataDir);
    // A backup from an earlier game must not outlive the save that is replaced here.
    fs::remove(played.options.dataDir / "prefs.json.bak");
    std::ofstream(played.options.dataDir / "prefs.json", std::ios::binary) << played.prefs;
    host.screen = Screen::OfSize({540, 960});
    application.emplace(host, played.options);
}

void Session::Launch() {
    game::StartGame();
    for (int frame = 0; !drive::RunningLevel(); ++frame) {
        if (frame > kLongestLaunchFrames || application->HasFailed())
            throw std::runtime_error("the level did not start");
        player.WaitFrames();
    }
    while (Scenes().FindComponent<game::CutSceneController>()) player.WaitFrames();
    // Until its opening zoom has ended, the camera does not stay where it is put.
    const auto& camera = Level<game::DragCamera>();
    // Compares sizes two frames apart and stops when they agree: for 9, 7, 6, 6 it ends at the
    // second 6.
    for (float size = 0; size != camera.OrthographicSize(); player.WaitFrames(2)) size = camera.OrthographicSize();
    boosts = &Level<game::BoosterModel>();
}

void Session::Frame() {
    // Checked before each frame, so a boost that has ended is started again.
    if (!boosts->IsActiveSpeedBoost()) boosts->ClickSpeedButton();
    player.WaitFrames();
}

void Session::WarmUp() {
    Launch();
    for (int frame = 0; frame < RoundToInt(kWarmUp.count() * HeadlessHost::kFramesPerSecond); ++frame) Frame();
}

void Session::ZoomOut() {
    player.Wheel(host.screen.size / 2.f, kWheelSteps);
    player.Wait(2s);
}

}  // namespace tanwick::bench
