/*
 * Fills the debug console with rows that read and change the running game: wallet, levels, goals,
 * inventory, ads, boosts, camera and sector numbers. Building the rows hands callbacks to the
 * console, and these call back into the controller, which passes the work on to the game's
 * services. The callbacks hold the controller, inventory items and resource names without owning
 * them, so all of these must outlive the rows. Cheats that change several things keep a fixed
 * order, such as skipping guides before moving to another level.
 */
#include "game/debug/cheats/debug_console_controller.h"

#include <functional>
#include <utility>

#include "engine/core/resources.h"
#include "engine/inject/signal_bus.h"
#include "engine/render/camera.h"
#include "game/debug/console/debug_console.h"
#include "game/economy/boosts/booster_model.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/signals.h"
#include "game/guides/guide_manager.h"
#include "game/kit/kit.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/map.h"
#include "game/map/play_state/play_state_data_layer.h"
#include "game/map/sectors/map_sectors.h"
#include "game/map/tiles/hex_tile.h"
#include "game/progression/goals/goal_service.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

using morvik::DebugConsole;
using namespace Constants::ResourceConstant;

constexpr int kCoinStep = 50'000;
constexpr int kCrystalStep = 500;
constexpr int kStarStep = 100'000;
constexpr int kCardStep = 5'000;
constexpr float kLargestCameraSize = 50;
constexpr std::size_t kCommitIdLength = 7;

// What the build left about itself. A file that cannot be read counts as an empty object and a
// malformed one gives defaults, so either way the fields are empty and the label just leaves them
// out.
struct BuildManifest {
    static BuildManifest Read() {
        try {
            return Json::FromJson<BuildManifest>(ReadFile(BuildFolder() / "build-manifest.json").value_or("{}"));
        } catch (const JsonError&) {
            return {};
        }
    }

    void Fields(JsonFields& f) { f("buildNumber", buildNumber)("scmCommitId", scmCommitId)("scmBranch", scmBranch); }

    std::string buildNumber;
    std::string scmCommitId;
    std::string scmBranch;
};

std::string GetVersions() {
    std::string text = "Config: " + ZandorWrapper::ConfigManager().GetConfigVersion();
    const BuildManifest manifest = BuildManifest::Read();
    if (!manifest.buildNumber.empty()) text += "; Build: " + manifest.buildNumber;
    // An id shorter than the limit is shown whole.
    if (!manifest.scmCommitId.empty()) text += "; Commit: " + manifest.scmCommitId.substr(0, kCommitIdLength);
    if (!manifest.scmBranch.empty()) text += "; Branch: " + manifest.scmBranch;
    return text;
}

// True turns banners, interstitials and rewarded ads on, and false turns all three off.
void NoAds(bool isEnabled) {
    auto& ads = ZandorWrapper::AdsManager();
    ads.SetIsBannerEnable(isEnabled);
    ads.SetIsInterstitialEnable(isEnabled);
    ads.SetIsRewardedEnable(isEnabled);
}

// Acts only when the wanted state differs from the present one, so setting a toggle to true twice
// does not raise the item by a second level.
void AddInventory(bool value, InventoryItem& inventoryItem) {
    if (value && !inventoryItem.Exists()) inventoryItem.LevelUp();
    if (!value && inventoryItem.Exists()) inventoryItem.RemoveFromInventory();
}

/// Keeps a sector's number over the place of its lock.
class SectorDebugInfo final : public Component {
public:
    SectorDebugInfo(const DragCamera& camera, Vec3 place) : camera(camera), place(place) {}

private:
    // The place is fixed in the world while the camera moves and zooms, so position and scale are
    // worked out anew on every update.
    void LateUpdate() override {
        transform().SetPosition(camera.MainCamera().WorldToScreenPoint(place));
        transform().SetLocalScale(camera.MarkerScale());
    }

    const DragCamera& camera;
    Vec3 place;
};

}  // namespace

void DebugConsoleController::Build() {
    isInit = true;
    DebugConsole::AddLabel(GetVersions()).SetGroup("Game");
    DebugConsole::SetRectOpenButton({200, 300}, morvik::PositionType::MiddleTop);
    CreateGameRows();
    CreateCameraRows();

    // Serves both as the toggle's first value and as its way to read the state later. It looks at
    // rewarded ads only, which the toggle switches together with the other two.
    const auto adsAreOn = [] { return ZandorWrapper::AdsManager().IsRewardedEnable(); };
    DebugConsole::AddToggle("Is ads on", adsAreOn(), NoAds, adsAreOn).SetGroup("ADs");
    // This flips the flag rather than setting it, so building the rows a second time would undo
    // it.
    ShowFPS();
    DebugConsole::AddSlider("Boost speed", 1, 100, 1, [this](int value) { SetBoots(value); }).SetGroup("Game");
    CreateInventory();
}

void DebugConsoleController::CreateGameRows() {
    const auto button = [](std::string_view label, DebugConsole::Action onClick) {
        DebugConsole::AddButton(label, std::move(onClick)).SetGroup("Game");
    };
    // The callbacks copy the view, not the characters, so the resource must be a name that lives
    // as long as the row, as the constants do. Both return the new balance as text for the row to
    // show.
    const auto selector = [this](std::string_view label, std::string_view resource, int step) {
        DebugConsole::AddSelector(
            label, std::to_string(globalResourceStorage->GetAmount(resource)),
            [=, this] { return ChangeWallet(resource, -step); }, [=, this] { return ChangeWallet(resource, step); })
            .SetGroup("Game");
    };
    // The level's name is read once, while the row is built.
    button("Next level \n №" + gameLevelService->CurrentLevelFilename(), [this] { NextLevel(); });
    selector("Add Money", CoinGuid, kCoinStep);
    selector("Add Crystals", CrystalGuid, kCrystalStep);
    button("Restart", [this] { Restart(); });
    button("Open All", [this] { OpenAll(); });
    button("Add Stars", [this] { ChangeWallet(StarGuid, kStarStep); });
    button("Add Cards", [this] { AddCards(); });
    button("Show FPS", [this] { ShowFPS(); });
    button("Complete first goal", [this] { CompleteFirstGoal(); });
    button("Complete all goals", [this] { CompleteAllGoals(); });
}

void DebugConsoleController::CreateCameraRows() {
    // Both ranges start from the sizes at build time: the minimum can only go down from there and
    // the maximum only up. That way the two sliders cannot cross.
    const auto [min, max] = dragCamera->NearFarOrthographicSize();
    DebugConsole::AddSlider("Min camera size", 1.f, min, min, [this](float value) {
        SetCameraMin(value);
    }).SetGroup("Camera");
    DebugConsole::AddSlider("Max camera size", max, kLargestCameraSize, max, [this](float value) {
        SetCameraMax(value);
    }).SetGroup("Camera");
    DebugConsole::AddButton("Show sector number", [this] { ShowSectorNumber(); }).SetGroup("Camera");
}

void DebugConsoleController::CreateInventory() {
    for (InventoryItem& item : inventory->Items()) {
        // Holds the item by reference, so the inventory must not move its items while the toggle
        // exists.
        DebugConsole::AddToggle(item.Settings().title, item.Exists(), [&item](bool value) {
            AddInventory(value, item);
        }).SetGroup("Inventory");
    }
}

void DebugConsoleController::ResetSpeedMultiplier() const {
    for (IHexBuilding* building : map->GetExistingBuildings()) {
        // An interval is the inverse of a speed: a multiplier of 4 gives 0.25. It is set on
        // buildings that exist now, so one added later is not reached by this call.
        building->Connectable().SetTransferInterval(1 / boosterModel->SpeedBoost().multiplier);
    }
}

void DebugConsoleController::NextLevel() {
    SkipGuides();
    gameLevelService->Next(gameLevelService->CurrentLevelGuid());
}

// The sign picks the direction, and the services are handed the amount without it: -500 becomes a
// withdrawal of 500. The balance is read back afterwards, so the text shows what the storage
// really holds.
std::string DebugConsoleController::ChangeWallet(std::string_view resource, int amount) const {
    const std::string_view reason = Constants::AnalyticConstant::Income::DEBUG;
    if (amount > 0) {
        globalResourceStorage->Accrue(PriceAward{std::string(resource), amount}, reason);
    } else {
        globalResourceStorage->Withdraw(PriceAward{std::string(resource), -amount}, reason);
    }
    return std::to_string(globalResourceStorage->GetAmount(resource));
}

void DebugConsoleController::Restart() {
    // The emptied state is written before the restart is asked for; the other way round, the
    // restart would run while the old progress was still there.
    playStateData->Clear().Serialize();
    gameLevelService->Restart();
}

// Unlocks the sectors first, then walks all tiles and opens what is still closed. Sector 1 gets no
// signal.
void DebugConsoleController::OpenAll() {
    SkipGuides();
    for (int sector = 2; sector <= mapSectors->MaxSector(); ++sector)
        signalBus->Fire(TryUnlockSectorSignal{sector, true});
    for (const auto& [hex, tile] : map->Tiles()) {
        // Stands before the check of the tile, so a closed building on an open tile is opened too.
        if (const IHexBuilding* building = map->TryGetBuilding(hex); building && !building->Open()) building->SetOpen();
        // A tile that was open already would be saved and counted a second time.
        if (tile->Open()) continue;
        tile->SetAllowOpen(false);
        tile->SetOpen(true);
        // The map is told last, when the tile already counts as open.
        map->OnOpened(hex);
    }
}

void DebugConsoleController::AddCards() {
    for (InventoryCardStorage& cards : inventory->Cards()) cards.Accrue(kCardStep);
}

void DebugConsoleController::ShowFPS() {
    showFps = !showFps;
    setFPS.Raise(showFps);
}

// False means that there was nothing left to finish, which is what ends the loop over all goals.
bool DebugConsoleController::CompleteFirstGoal() {
    IGoalItem* goal = goalService->FirstGoal();
    if (!goal || goalService->AreAllGoalsCompleted()) return false;
    goalService->FinishGoal(*goal);
    return true;
}

void DebugConsoleController::CompleteAllGoals() {
    // The count caps the number of rounds, so the loop ends even if finishing a goal were to leave
    // it first in line.
    for (int left = goalService->TotalGoalsCount(); left > 0 && CompleteFirstGoal(); --left) continue;
}

void DebugConsoleController::SetCameraMin(float minValue) {
    // The two sizes can only be set as a pair, so the other one is read back and passed on
    // unchanged.
    dragCamera->SetNearFarOrthographicSize({minValue, dragCamera->NearFarOrthographicSize().max});
}

void DebugConsoleController::SetCameraMax(float maxValue) {
    dragCamera->SetNearFarOrthographicSize({dragCamera->NearFarOrthographicSize().min, maxValue});
}

void DebugConsoleController::ShowSectorNumber() {
    // The labels are made on the first call only. Later calls return here, or every number would
    // be stacked on itself.
    if (std::exchange(showsSectorNumbers, true)) return;
    for (int sector = 1; sector <= mapSectors->MaxSector(); ++sector) {
        const Vec3 place =
            worldHierarchyProvider->hexLayout->Layout().HexToPixel3(mapSectors->GetSectorLockPosition(sector));
        // The label lives in the interface while its place is in the world, so the component added
        // below has to carry one over to the other.
        const auto label = kit::Label(*uiHierarchyProvider->sectorLocks, std::to_string(sector), theme::kDebugMark);
        label.Named(fmt::format("sector {}", sector)).Fit().Object().AddComponent<SectorDebugInfo>(*dragCamera, place);
    }
}

void DebugConsoleController::SetBoots(int value) {
    boosterModel->SetSpeedMultiplier(static_cast<float>(value));
    // Must follow the change above, because it reads the multiplier back from the model and hands
    // it to the buildings.
    ResetSpeedMultiplier();
}

void DebugConsoleController::SkipGuides() const {
    // Walks the guides by number, so it counts on values without holes and on `GoalsGuide` being
    // the last. A guide numbered after it would not be skipped.
    for (int type = 0; type <= static_cast<int>(GuidesType::GoalsGuide); ++type) {
        guideManager->Skip(static_cast<GuidesType>(type));
    }
}

}  // namespace tanwick::game
