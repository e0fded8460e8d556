#pragma once

#include "game/foundation/prefs/pref.h"
#include "game/foundation/prefs/prefs_keys.h"

namespace tanwick::game {

/// Which guides are complete.
struct TutorialUserDataProvider {
    BoolPref cameraScaleGuide{"CameraScaleGuide"};
    BoolPref goalsGuide{"GoalsGuide"};
    BoolPref softUpgradesGuide{"SoftUpgradesGuide"};
    BoolPref inventoryGuide{"InventoryGuide"};
    BoolPref lockGuide{"LockGuide"};
    BoolPref mainGuide{"MainGuide"};
    BoolPref mapUpgradeGuide{"MapUpgradeGuide"};
    BoolPref mapWarehouseGuide{"MapWarehouseGuide"};
    BoolPref rocketGuide{"RocketGuide"};
    BoolPref x2BoostGuide{"X2BoostGuide"};
};

/// Where the player is in the chain, and what is saved of the level in progress.
struct LevelUserDataProvider {
    IntPref currentCycledIndex{PrefsKeys::CURRENT_LEVEL_INDEX};
    IntPref currentNotCycledIndex{PrefsKeys::CURRENT_LEVEL_NOT_CYCLED_INDEX};
    IntPref levelCycleCount{PrefsKeys::LEVEL_CYCLED_COUNT};
    StringPref levelState{"PlayerState"};
    StringPref levelUpgrades{"LevelUpgrades"};
    BoolPref hasCutSceneBeenShowed{"HasCutSceneBeenShowed"};
};

/// The handles on the player's saved data.
class UserDataProvider {
public:
    /// The version of the application that wrote the data.
    StringPref gameVersion{"GameVersion"};
    BoolPref hasUpdateRewardTaken{"HasUpdateRewardTaken"};
    /// The version of the data's layout.
    IntPref SavedVersion{"UserDataVersion"};
    TutorialUserDataProvider tutorialUserDataProvider;
    LevelUserDataProvider levelUserDataProvider;
};

class UserLevelDataProvider {
public:
    StringPref levelsData{"levelsData"};
};

}  // namespace tanwick::game
