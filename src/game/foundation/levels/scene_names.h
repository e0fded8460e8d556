/*
 * Holds the scene names; kLevelReloadScene is the one that RestartWithSplashScreen loads.
 */
#pragma once

namespace tanwick::game {

inline constexpr const char* kFirstEnterScene = "FirstEnter";
inline constexpr const char* kLevelReloadScene = "LevelReload";
inline constexpr const char* kGameplayScene = "Gameplay";

}  // namespace tanwick::game
