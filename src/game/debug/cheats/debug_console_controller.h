/*
 * Declares the object that puts one scene's cheats into the debug console. DebugConsoleGameObj
 * creates it through the container, subscribes to its frame rate event, and calls Build once the
 * console has accepted the user. The private cheat actions reach the game through the injected
 * members.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/injection.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class BoosterModel;
class DragCamera;
class GameLevelService;
class GlobalResourceStorage;
class GoalService;
class GuideManager;
class InventoryFeature;
class InventoryItem;
class Map;
class MapSectors;
class PlayStateDataLayer;
class UIHierarchyProvider;
class WorldHierarchyProvider;

/// Fills the debug console with the cheats of one gameplay scene.
class DebugConsoleController final : public Owner {
public:
    // Needs an existing DebugConsole, because the console's Add functions throw without one.
    void Build();
    /// Gives every building the link pace of the speed boost's multiplier.
    void ResetSpeedMultiplier() const;

    bool ShowFps() const { return showFps; }
    // Read before Build is called, so that a repeated positive answer does not append rows again;
    // the console does not look for duplicates.
    bool IsInit() const { return isInit; }

    // Carries whether the frame rate is to be shown. DebugConsoleGameObj listens and switches its
    // label, so this class holds no reference to the text.
    Event<bool> setFPS;

private:
    void CreateGameRows();
    void CreateCameraRows();
    void CreateInventory();

    void NextLevel();
    /// Answers what the wallet holds afterwards.
    std::string ChangeWallet(std::string_view resource, int amount) const;
    void Restart();
    void OpenAll();
    void AddCards();
    void ShowFPS();
    /// False when there was none.
    bool CompleteFirstGoal();
    void CompleteAllGoals();
    void SetCameraMin(float minValue);
    void SetCameraMax(float maxValue);
    void ShowSectorNumber();
    void SetBoots(int value);
    void SkipGuides() const;

    Inject<Map> map;
    Inject<GameLevelService> gameLevelService;
    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<SignalBus> signalBus;
    Inject<PlayStateDataLayer> playStateData;
    Inject<DragCamera> dragCamera;
    Inject<BoosterModel> boosterModel;
    Inject<InventoryFeature> inventory;
    Inject<GuideManager> guideManager;
    Inject<GoalService> goalService;
    Inject<MapSectors> mapSectors;
    Inject<UIHierarchyProvider> uiHierarchyProvider;
    Inject<WorldHierarchyProvider> worldHierarchyProvider;

    bool showFps = false;
    bool isInit = false;
    bool showsSectorNumbers = false;
};

}  // namespace tanwick::game
